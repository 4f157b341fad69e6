// Qt headers of the engine tests, compiled once for all of them (without
// QtWidgets, whose presence changes what QtTest declares).
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>
