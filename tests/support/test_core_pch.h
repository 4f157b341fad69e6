// What the engine tests include, compiled once for all of them: the
// fixture's core half and the Qt and standard headers many tests read
// (without QtWidgets, whose presence changes what QtTest declares).
#include "tests/support/test_core.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>
