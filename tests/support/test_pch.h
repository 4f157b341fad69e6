// Qt headers of the window tests, compiled once for all of them.
#include "cmake/widget_pch.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
