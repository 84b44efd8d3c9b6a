// The window's own serial component: present, closed, and bound to the 411 assembler.
#include "MeterFrames.h"
#include "TCComm.h"
#include "TFCOMM.h"

#include <gtest/gtest.h>

using namespace qx740;
using namespace qx740::test;

TEST(Window, CComm1IsBoundToThe411AssemblerAndNeverOpened)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    auto* comm = w.findChild<TCComm*>(QStringLiteral("CComm1"));
    ASSERT_NE(comm, nullptr);
    EXPECT_FALSE(comm->connected());
    EXPECT_EQ(comm->commPort(), QStringLiteral("COM1"));
    EXPECT_EQ(comm->baudRate(), TBaudrate::CBR_9600);
    ASSERT_TRUE(comm->OnReceiveData);

    // What the component would deliver reaches the 411 path: the frame is decoded and logged,
    // while the port of the live link stays closed.
    const QByteArray frame =
        bytes411(LcdBits().main(" 123").second("  25").setAll({5, 6, 7, 8}).hex(26));
    const int rows = int(w.session().log().store().size());
    comm->OnReceiveData(frame.constData(), quint32(frame.size()));
    EXPECT_EQ(int(w.session().log().store().size()), rows + 1);
    EXPECT_FALSE(comm->connected());
    EXPECT_FALSE(w.isConnected());
}
