/*
 * Builds the mailto link from the contact address, with a fixed subject.
 */
#include "app/about/mail_link.h"

using namespace Qt::StringLiterals;

QString contactAddress() { return u"larben@example.org"_s; }

QUrl mailLink()
{
    return QUrl(u"mailto:"_s + contactAddress() + u"?Subject="_s + u"Ларбен"_s);
}
