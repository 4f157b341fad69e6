/*
 * Writes and reads the walk's log lines. formatAction joins an action's five fields with tabs,
 * escaping the window, control and text, and parseAction splits a line back, checks the kind, the
 * index and the window, and unescapes. escapeField and unescapeField read the same kEscaped table
 * in opposite directions, so a field written and read back comes out as it went in. describe
 * builds the readable form of an action.
 */
#include "walk_log.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace walk {

namespace {
// The kinds parseAction accepts; a line whose first field is any other text is refused. The kind
// is written unescaped, so it must hold no tab.
const QStringList kKinds = {u"open"_s,  u"close"_s, u"reopen"_s, u"type"_s,     u"paste"_s, u"key"_s,
                            u"focuskey"_s, u"pick"_s, u"row"_s,   u"click"_s,    u"dblclick"_s, u"menu"_s,
                            u"context"_s};
} // namespace

// The characters written with a backslash, and the letter each is written as.
constexpr char16_t kEscaped[][2] = {{u'\\', u'\\'}, {u'\t', u't'}, {u'\n', u'n'}, {u'\r', u'r'}};

QString escapeField(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (QChar c : field) {
        const auto* found = std::find_if(std::begin(kEscaped), std::end(kEscaped),
                                         [c](const auto& e) { return e[0] == c.unicode(); });
        if (found == std::end(kEscaped))
            out += c;
        else
            out.append(u'\\').append(QChar((*found)[1]));
    }
    return out;
}

QString unescapeField(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        // A backslash that ends the field has no letter after it, so it is kept as it is.
        if (c != u'\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar letter = field[++i];
        const auto* found = std::find_if(std::begin(kEscaped), std::end(kEscaped),
                                         [letter](const auto& e) { return e[1] == letter.unicode(); });
        // A backslash before a letter not in the table gives just that letter, so "\x" reads back
        // as "x".
        out += found == std::end(kEscaped) ? letter : QChar((*found)[0]);
    }
    return out;
}

QString formatAction(const Action& a)
{
    return QStringList {a.kind, escapeField(a.window), escapeField(a.control),
                        a.index < 0 ? QString() : QString::number(a.index), escapeField(a.text)}
        .join(u'\t');
}

bool parseAction(const QString& line, Action& action, QString* error)
{
    if (line.isEmpty() || line.startsWith(u'#'))
        return false;
    // The split is plain, with no unescaping, which is why escapeField turns tabs inside a field
    // into \t: otherwise the field count would no longer be 5.
    const QStringList fields = line.split(u'\t');
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (fields.size() != 5)
        return fail(u"%1 fields, not 5"_s.arg(fields.size()));
    if (!kKinds.contains(fields[0]))
        return fail(u"no action \"%1\""_s.arg(fields[0]));
    bool numberRead = true;
    // An empty index field means no entry (-1). A written "-1" is also accepted, but any lower
    // number or non-number is refused.
    const int index = fields[3].isEmpty() ? -1 : fields[3].toInt(&numberRead);
    if (!numberRead || index < -1)
        return fail(u"entry index \"%1\""_s.arg(fields[3]));
    if (fields[1].isEmpty())
        return fail(u"no window"_s);
    action = Action {fields[0], unescapeField(fields[1]), unescapeField(fields[2]), unescapeField(fields[4]), index};
    return true;
}

QString describe(const Action& a)
{
    QString out = a.kind + u' ' + a.window;
    if (!a.control.isEmpty())
        out += u'/' + a.control;
    if (a.index >= 0)
        out += u" #%1"_s.arg(a.index);
    // For type and paste the quotes are printed even around empty text, so an empty paste still
    // shows.
    if (!a.text.isEmpty() || a.kind == u"type" || a.kind == u"paste")
        out += u" \""_s + escapeField(a.text) + u'"';
    return out;
}

} // namespace walk
