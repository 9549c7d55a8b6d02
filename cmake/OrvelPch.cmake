# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled Qt headers. Every source of this project includes QString, QList or QWidget, whose
# headers cost each translation unit about a second of parsing; compiled once per target they
# cut a clean build by a large share (./test builds the tree three times on two cores).
# ORVEL_PCH=OFF builds without them: a compiler cache (ccache) caches no precompiled header by
# default, and a build without them checks that every source includes what it uses.
option(ORVEL_PCH "Precompile the Qt headers every source includes" ON)

set(ORVEL_PCH_CORE
    <QString> <QStringList> <QStringView> <QList> <QMap> <QHash> <QSet> <QDate> <QDateTime>
    <QTime> <QLocale> <QByteArray> <QFile> <QFileInfo> <QDir> <QSettings> <QRegularExpression>
    <QCoreApplication> <QJsonObject> <QJsonArray> <QJsonDocument> <QObject>
    <algorithm> <array> <functional> <memory> <optional> <variant> <vector>)
set(ORVEL_PCH_GUI ${ORVEL_PCH_CORE} <QPainter> <QFont> <QFontMetricsF> <QColor> <QImage> <QPixmap>)
set(ORVEL_PCH_WIDGETS
    ${ORVEL_PCH_GUI} <QApplication> <QWidget> <QPainter> <QKeyEvent> <QBoxLayout> <QDialog>
    <QLabel> <QPushButton> <QComboBox> <QLineEdit> <QTimer> <QPointer> <QAccessible>)

# orvel_pch(TARGET core|gui|widgets): a target's own precompiled header, from the headers of the
# Qt modules it links (a core target sees no QtGui header).
function(orvel_pch target kind)
    if(NOT ORVEL_PCH)
        return()
    endif()
    if(kind STREQUAL "core")
        target_precompile_headers(${target} PRIVATE ${ORVEL_PCH_CORE})
    elseif(kind STREQUAL "gui")
        target_precompile_headers(${target} PRIVATE ${ORVEL_PCH_GUI})
    elseif(kind STREQUAL "widgets")
        target_precompile_headers(${target} PRIVATE ${ORVEL_PCH_WIDGETS})
    else()
        message(FATAL_ERROR "orvel_pch: unknown kind ${kind}")
    endif()
endfunction()

# orvel_pch_reuse(TARGET FROM): TARGET compiles with FROM's precompiled header. For targets of a
# few sources (the tests are one each), where a header of their own would cost more than it
# saves; FROM must link the same Qt modules or fewer. The compiler takes the header only where
# the definitions it depends on agree, and otherwise reads the headers as usual.
function(orvel_pch_reuse target from)
    if(ORVEL_PCH)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
