#pragma once
// The contact address of the about box and the mail link built from it.
#include <QString>
#include <QUrl>

// The address shown in the about box and written into the link.
QString contactAddress();

// "mailto:" + address + "?Subject=" + product name. Always the fixed
// address, never what the user typed into the box.
QUrl mailLink();
