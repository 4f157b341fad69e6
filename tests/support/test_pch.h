// What the window tests include, compiled once for all of them: the Qt
// headers of the windows (cmake/widget_pch.h), the fixture and the readers'
// helpers, and the Qt and standard headers many tests read.
#include "cmake/widget_pch.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
