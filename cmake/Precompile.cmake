# Precompiled headers: the Qt, standard and GoogleTest headers that nearly every file of a
# kind includes are parsed once per target instead of once per file. Only headers from outside
# the project go in, so a change to the project's own headers never rebuilds them.
#   qx740_precompile(<target> core|ui|core_test|ui_test)
set(QX740_PCH_CORE
  <QByteArray> <QString> <QStringList> <QList> <QHash> <QObject> <QDateTime> <QFile>
  <QLocale> <QCoreApplication> <QTimer>
  <algorithm> <array> <cmath> <cstring> <functional> <memory> <optional> <string>
  <string_view> <vector>)
set(QX740_PCH_UI ${QX740_PCH_CORE}
  <QApplication> <QWidget> <QPainter> <QLabel> <QPushButton> <QLineEdit> <QCheckBox>
  <QMessageBox> <QMenu> <QAction> <QStyle> <QScreen> <QPixmap>)
set(QX740_PCH_TEST <gtest/gtest.h> <QTemporaryDir> <QTemporaryFile> <QProcess> <QDir>)

function(qx740_precompile target kind)
  if(kind STREQUAL "core")
    set(headers ${QX740_PCH_CORE})
  elseif(kind STREQUAL "ui")
    set(headers ${QX740_PCH_UI})
  elseif(kind STREQUAL "core_test")
    set(headers ${QX740_PCH_CORE} ${QX740_PCH_TEST})
  elseif(kind STREQUAL "ui_test")
    set(headers ${QX740_PCH_UI} ${QX740_PCH_TEST})
  else()
    message(FATAL_ERROR "qx740_precompile: unknown kind '${kind}'")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
