// Every drawing of the program (each SVG in the resources) keeps to what the
// SVG renderer draws, the static part of SVG Tiny 1.2: no marker, clip path,
// mask, filter or pattern (markers and masks are dropped, a clip path fills
// its shape black), no text placed by attributes the renderer ignores, and
// it loads as a whole drawing.
#include "tests/support/test_support.h"

#include <algorithm>

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The elements the renderer draws or reads.
const QSet<QString> kDrawnElements = {
    u"svg"_s, u"g"_s, u"defs"_s, u"title"_s, u"desc"_s, u"metadata"_s, u"use"_s, u"image"_s, u"switch"_s,
    u"style"_s, u"rect"_s, u"circle"_s, u"ellipse"_s, u"line"_s, u"polyline"_s, u"polygon"_s, u"path"_s,
    u"text"_s, u"tspan"_s, u"textArea"_s, u"tbreak"_s, u"linearGradient"_s, u"radialGradient"_s, u"stop"_s,
    u"solidColor"_s,
};

// Properties the renderer ignores or draws wrongly, as attributes or in a
// style attribute.
const QSet<QString> kDroppedProperties = {
    u"marker"_s, u"marker-start"_s, u"marker-mid"_s, u"marker-end"_s, u"clip-path"_s, u"clip-rule"_s,
    u"mask"_s, u"filter"_s, u"dominant-baseline"_s, u"alignment-baseline"_s, u"baseline-shift"_s,
    u"letter-spacing"_s, u"word-spacing"_s, u"writing-mode"_s, u"paint-order"_s, u"overflow"_s, u"clip"_s,
};

// Placing attributes of texts that the renderer ignores: a span follows
// its text, a text stands at its x and y.
const QSet<QString> kIgnoredSpanPlaces = { u"x"_s, u"y"_s, u"dx"_s, u"dy"_s, u"rotate"_s };
// Unlike a span, a text is meant to stand at its own x and y, so those two are not listed here.
// Only the shifting, rotating and stretching attributes are reported on a <text>.
const QSet<QString> kIgnoredTextPlaces = { u"dx"_s, u"dy"_s, u"rotate"_s, u"textLength"_s, u"lengthAdjust"_s };

// What in a drawing the renderer would drop or draw wrongly, one entry
// each; nothing for a drawing it draws as written.
QStringList unrenderedFeatures(const QByteArray& svg)
{
    QStringList found;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // Only start tags are judged, each element once at its opening. End tags, character data
        // and comments are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // name() is the local name, so a namespace prefix on an element does not change the
        // lookup.
        const QString element = xml.name().toString();
        // An undrawn element gives one entry, such as "<marker>". Its children are still read and
        // judged on their own, which is why the filter row expects both "<filter>" and
        // "<feGaussianBlur>".
        if (!kDrawnElements.contains(element))
            found << u"<%1>"_s.arg(element);
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QString name = attribute.name().toString();
            // Entries follow the order of elements and then of their attributes in the document.
            // checkFindsEachFeature compares them index by index, so this order matters; a
            // marker-end on a line gives "<line marker-end>".
            if (kDroppedProperties.contains(name)
                || (element == u"tspan" && kIgnoredSpanPlaces.contains(name))
                || (element == u"text" && kIgnoredTextPlaces.contains(name)))
                found << u"<%1 %2>"_s.arg(element, name);
            if (name != u"style")
                continue;
            // Declarations are split on ';' with empty pieces dropped, and the trimmed text before
            // the first ':' is the property. For example, "fill:#000; clip-path:url(#c)" gives
            // "fill" and "clip-path", and only the second is reported.
            for (const QString& declaration : attribute.value().toString().split(u';', Qt::SkipEmptyParts)) {
                const QString property = declaration.section(u':', 0, 0).trimmed();
                if (kDroppedProperties.contains(property))
                    found << u"<%1 style=\"%2\">"_s.arg(element, property);
            }
        }
    }
    // After a reading error atEnd() holds and the loop stops. Whatever was found before the error
    // is kept, and the error entry comes last.
    if (xml.hasError())
        found << u"not well-formed: %1"_s.arg(xml.errorString());
    return found;
}

// The drawings of the program: every SVG in its resources (Qt's own
// resources left out).
QStringList programDrawings()
{
    QStringList drawings;
    // Walks the whole resource tree from its root, files only, taking every name that matches
    // *.svg.
    QDirIterator it(u":/"_s, { u"*.svg"_s }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Resources under Qt's own prefix belong to Qt's libraries, not to the program's drawings.
        if (!path.startsWith(u":/qt-project.org/"))
            drawings << path;
    }
    // Sorted so the drawings are checked, and the faults listed, in the same order on every run.
    drawings.sort();
    return drawings;
}

} // namespace

// QtTest runs the private slots in the order they are declared, so the checker is proven on
// hand-made rows before it judges the program's drawings. A slot ending in _data supplies the rows
// of the slot with the same name.
class TestDrawings : public QObject {
    Q_OBJECT

private slots:
    void checkFindsEachFeature_data();
    void checkFindsEachFeature();
    void everyDrawingIsFound();
    void noDrawingUsesWhatTheRendererDrops();
    void everyDrawingLoads();
};

void TestDrawings::checkFindsEachFeature_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QStringList>("expected");

    const QByteArray open = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">";
    const QByteArray close = "</svg>";
    // Only drawn elements and kept attributes appear here (stroke-dasharray, text-anchor, and the
    // text's own x and y), so no entry is expected.
    QTest::newRow("plain drawing") << open + "<defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient>"
                                              "</defs><g stroke=\"#000\"><line x1=\"0\" y1=\"0\" x2=\"9\" y2=\"9\" "
                                              "stroke-dasharray=\"2,1\"/><path d=\"M1,1 L4,4 Z\" fill=\"url(#g)\"/>"
                                              "<text x=\"2\" y=\"9\" text-anchor=\"middle\">A</text></g>" + close
                                   << QStringList();
    QTest::newRow("marker") << open + "<defs><marker id=\"a\"><path d=\"M0,0 L4,2 L0,4 z\"/></marker></defs>"
                                      "<line x1=\"0\" y1=\"0\" x2=\"9\" y2=\"0\" marker-end=\"url(#a)\"/>" + close
                            << QStringList { u"<marker>"_s, u"<line marker-end>"_s };
    QTest::newRow("clip path") << open + "<clipPath id=\"c\"><rect width=\"5\" height=\"5\"/></clipPath>"
                                         "<g clip-path=\"url(#c)\"><path d=\"M0,0 L9,9\"/></g>" + close
                               << QStringList { u"<clipPath>"_s, u"<g clip-path>"_s };
    QTest::newRow("mask") << open + "<mask id=\"m\"><rect width=\"5\" height=\"5\"/></mask>"
                                    "<rect width=\"9\" height=\"9\" mask=\"url(#m)\"/>" + close
                          << QStringList { u"<mask>"_s, u"<rect mask>"_s };
    QTest::newRow("filter") << open + "<filter id=\"f\"><feGaussianBlur stdDeviation=\"1\"/></filter>"
                                      "<rect width=\"9\" height=\"9\" filter=\"url(#f)\"/>" + close
                            << QStringList { u"<filter>"_s, u"<feGaussianBlur>"_s, u"<rect filter>"_s };
    // Only the element is reported: fill is not a dropped property, so the rect's url reference to
    // the pattern adds no entry.
    QTest::newRow("pattern") << open + "<pattern id=\"p\" width=\"2\" height=\"2\"><rect width=\"1\" height=\"1\"/>"
                                       "</pattern><rect width=\"9\" height=\"9\" fill=\"url(#p)\"/>" + close
                             << QStringList { u"<pattern>"_s };
    QTest::newRow("symbol") << open + "<symbol id=\"s\"><rect width=\"1\" height=\"1\"/></symbol>" + close
                            << QStringList { u"<symbol>"_s };
    QTest::newRow("text on a path") << open + "<text><textPath href=\"#p\">A</textPath></text>" + close
                                    << QStringList { u"<textPath>"_s };
    // The span's x and dy are reported, while the text's x and y pass, as described for
    // kIgnoredTextPlaces.
    QTest::newRow("span placed") << open + "<text x=\"1\" y=\"9\">A<tspan x=\"5\" dy=\"2\">B</tspan></text>" + close
                                 << QStringList { u"<tspan x>"_s, u"<tspan dy>"_s };
    QTest::newRow("text shifted") << open + "<text x=\"1\" y=\"9\" dx=\"2\" dominant-baseline=\"middle\">A</text>"
                                          + close
                                  << QStringList { u"<text dx>"_s, u"<text dominant-baseline>"_s };
    QTest::newRow("in a style") << open + "<rect width=\"9\" height=\"9\" style=\"fill:#000; clip-path:url(#c)\"/>"
                                          + close
                                << QStringList { u"<rect style=\"clip-path\">"_s };
    // The rect tag is never closed and the document ends early, so the reader fails.
    QTest::newRow("broken") << open + "<rect width=\"9\"" << QStringList { u"not well-formed"_s };
}

void TestDrawings::checkFindsEachFeature()
{
    QFETCH(QByteArray, svg);
    QFETCH(QStringList, expected);
    const QStringList found = unrenderedFeatures(svg);
    // Sizes are compared first so expected[i] below stays in range. Each entry need only begin
    // with its expected text, which lets the broken row carry the reader's own message after "not
    // well-formed".
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(found[i].startsWith(expected[i]), qPrintable(found[i]));
}

void TestDrawings::everyDrawingIsFound()
{
    // Every folder with pictures has its drawings in the resources: the
    // check below sees the whole program.
    const QStringList drawings = programDrawings();
    // Without this list, a folder whose drawings dropped out of the resources would pass the
    // drawing checks unseen.
    for (const QString& folder : { u"app"_s, u"blanks"_s, u"common"_s, u"fasteners"_s, u"geometry_extras"_s,
             u"geometry_figures"_s, u"geometry_solids"_s, u"linecalc"_s, u"rolled"_s, u"threads"_s,
             u"tolerances"_s, u"welding"_s }) {
        // The trailing slash keeps a folder name from matching a longer one that begins with it.
        const QString prefix = u":/%1/"_s.arg(folder);
        QVERIFY2(std::any_of(drawings.begin(), drawings.end(), [&](const QString& d) { return d.startsWith(prefix); }),
            qPrintable(prefix));
    }
}

void TestDrawings::noDrawingUsesWhatTheRendererDrops()
{
    QStringList faults;
    for (const QString& path : programDrawings()) {
        QFile file(path);
        // A drawing that cannot be opened stops the test with its path. Otherwise all findings are
        // gathered, one line per drawing, so a single run lists every fault.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList found = unrenderedFeatures(file.readAll());
        if (!found.isEmpty())
            faults << path + u": "_s + found.join(u", "_s);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestDrawings::everyDrawingLoads()
{
    QStringList faults;
    for (const QString& path : programDrawings()) {
        QSvgRenderer renderer(path);
        // A drawing counts as loaded only if it parses and has a non-empty default size. That size
        // comes from its width and height or its viewBox, so a drawing without one fails here.
        if (!renderer.isValid() || renderer.defaultSize().isEmpty())
            faults << path;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

LARBEN_TEST_MAIN(TestDrawings)
#include "test_drawings.moc"
