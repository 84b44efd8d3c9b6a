#pragma once

#include <QByteArrayView>

namespace qx740 {

// Counts the attributes of each start tag in an XML byte stream, block by block, before the
// XML reader sees the bytes: the reader compares every attribute of an element with every
// other, so one element with a million attributes would take hours. Comments, processing
// instructions, CDATA sections and quoted values are skipped; every "=" between a start tag's
// name and its end is an attribute (in well-formed XML nothing else puts one there).
class XmlTagScanner
{
public:
    explicit XmlTagScanner(int mostAttributes) : m_most(mostAttributes) {}

    // Scans the next block; false when a start tag has more attributes than allowed.
    bool scan(QByteArrayView block);
    // The line (from 1) of the tag with too many attributes, or where the scan is.
    qint64 line() const { return m_line; }
    // True between tags: the bytes scanned so far end outside any tag, comment or the like.
    bool betweenTags() const { return m_state == State::Text; }
    // Back to the start of a stream.
    void reset();

private:
    enum class State { Text, Open, Tag, Quote, EndTag, Pi, Bang, BangDash, Comment, CData, Decl };
    State m_state = State::Text;
    char m_quote = 0;
    int m_run = 0; // closing characters seen in a row ('-' of a comment, ']' of CDATA, '?')
    int m_attributes = 0;
    const int m_most;
    qint64 m_line = 1;
};

} // namespace qx740
