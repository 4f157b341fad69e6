#include "app/about/mail_link.h"

QString contactAddress() { return QStringLiteral("larben@example.org"); }

QUrl mailLink()
{
    return QUrl(QStringLiteral("mailto:") + contactAddress() + QStringLiteral("?Subject=") + QStringLiteral("Ларбен"));
}
