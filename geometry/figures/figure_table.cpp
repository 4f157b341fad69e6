/*
 * Builds the figure table once: a list of named entries, then grouped describe calls that fill
 * sketches, letters and variants in place, then a few per-figure flags. Each entry's position in
 * the list is the figure number that figureEntry looks up and kGrid holds. figureLayout turns one
 * entry and an optional variant into a FigureLayout in stages. It first sets default row places,
 * then applies the entry's letters, count lists, moved rows and default input. Only when a valid
 * variant is chosen does it add that variant's input captions, black letters and result captions.
 */
#include "geometry/figures/figure_table.h"

#include "geometry/figures/figure_groups.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Null sketch resource: every entry starts without a sketch.
constexpr const char16_t* kNone = nullptr;

FigureEntry named(const char16_t* tooltip, const char16_t* name, int lastRow)
{
    // Each entry starts unbuilt, with no sketch, no letters and no variants, so figureBuilt stays
    // false for it unless a describe call below gives it variants.
    FigureEntry entry { tooltip, name, lastRow, kNone, {}, {} };
    return entry;
}

FigureTable makeFigures()
{
    // List order is figure order, from figure 0 to figure 41. The third argument is lastRow, the
    // last result row the figure owns; for example, 15 means all 16 result rows belong to that
    // figure.
    FigureTable f {
        named(u"КВАДРАТ", u"квадрата ", 2),
        named(u"ПРАВИЛЬНЫЙ МНОГОУГОЛЬНИК", u"правильного многоугольника", 7),
        named(u"ПРЯМОУГОЛЬНИК", u"прямоугольника", 2),
        named(u"СКРУГЛЕННЫЙ ПРЯМОУГОЛЬНИК", u"скругленного прямоугольника", 1),
        named(u"ПОЛЫЙ СКРУГЛЕННЫЙ ПРЯМОУГОЛЬНИК", u"полого скругленного прямоугольника", 4),
        named(u"ПАРАЛЛЕЛОГРАММ", u"паралеллограмма", 6),
        named(u"РОМБ", u"ромба", 5),
        named(u"ДЕЛЬТОИД (РОМБОИД) ВЫПУКЛЫЙ", u"выпуклого дельтоида (ромбоида)", 6),
        named(u"РАВНОБОКАЯ ТРАПЕЦИЯ", u"равнобокой трапеции", 7),
        named(u"ПРОИЗВОЛЬНАЯ ТРАПЕЦИЯ", u"произвольной трапеции", 10),
        named(u"КРУГ", u"круга", 2),
        named(u"КОЛЬЦО", u"кольца", 4),
        named(u"ЭЛЛИПС", u"эллипса", 6),
        named(u"ОВАЛ", u"овала", 2),
        named(u"ДВА КРУГА (СЛОЖЕНИЕ)", u"двух кругов", 3),
        named(u"СЕКТОР", u"сектора", 3),
        named(u"КОЛЬЦЕВОЙ СЕКТОР", u"кольцевого сектора", 4),
        named(u"ДЕЛЬТОИД (РОМБОИД) НЕВЫПУКЛЫЙ", u"невыпуклого дельтоида (ромбоида)", 7),
        named(u"ШЕСТИКОНЕЧНАЯ ЗВЕЗДА", u"шестиконечной звезды", 4),
        named(u"СЕГМЕНТ", u"сегмента", 5),
        named(u"ПРЯМОУГОЛЬНЫЙ ТРЕУГОЛЬНИК", u"прямоугольного треугольника", 6),
        named(u"РАВНОСТОРОННИЙ  ТРЕУГОЛЬНИК", u"равностороннего треугольника", 4),
        named(u"РАВНОБЕДРЕННЫЙ ТРЕУГОЛЬНИК", u"равнобедренного треугольника", 6),
        named(u"ТРЕУГОЛЬНИК", u"треугольника", 15),
        named(u"МЕСЯЦ", u"месяца", 6),
        named(u"ВОЛНА", u"волны", 3),
        named(u"ПРАВИЛЬНАЯ N-КОНЕЧНАЯ ЗВЕЗДА (ПРАВИЛЬНЫЙ НЕВЫПУКЛЫЙ 2N-УГОЛЬНИК)", u"правильной N-конечной звезды", 7),
        named(u"N-КРАТНАЯ ВОЛНА ", u"N-кратной волны", 4),
        named(u"ПЯТИКОНЕЧНАЯ ЗВЕЗДА", u"пятиконечной звезды", 4),
        named(u"ПИЛООБРАЗНАЯ ЗВЕЗДА", u"пилообразной звезды", 5),
        named(u"ПЯТИУГОЛЬНИК ПРАВИЛЬНЫЙ", u"правильного пятиугольника", 4),
        named(u"ШЕСТИУГОЛЬНИК ПРАВИЛЬНЫЙ", u"правильного шестиугольника", 5),
        named(u"ВОСЬМИУГОЛЬНИК ПРАВИЛЬНЫЙ", u"правильного восьмиугольника", 6),
        named(u"ТРАПЕЦИЯ ПРЯМОУГОЛЬНАЯ", u"прямоугольной трапеции", 7),
        named(u"ДВА КРУГА (ВЫЧИТАНИЕ)", u"вычитания двух кругов", 5),
        named(u"ДВУТАВР", u"двутавра", 1),
        named(u"ШВЕЛЛЕР", u"швеллера", 1),
        named(u"ШВЕЛЛЕР ГНУТЫЙ", u"швеллера гнутого", 1),
        named(u"УГОЛОК РАВНОБОКИЙ", u"уголка равнобокого", 1),
        named(u"УГОЛОК НЕРАВНОБОКИЙ", u"уголка неравнобокого", 1),
        named(u"УГОЛОК РАВНОБОКИЙ ГНУТЫЙ", u"уголка равнобокого гнутого", 1),
        named(u"УГОЛОК НЕРАВНОБОКИЙ ГНУТЫЙ", u"уголка неравнобокого гнутого", 1),
    };
    // The groups are filled in place after every entry exists. The flags set after these calls
    // override whatever the calls left in those fields.
    describeSquareAndRectangle(f);
    describePolygonsAndStars(f);
    describeQuadrilaterals(f);
    describeDeltoids(f);
    describeTrapezoids(f);
    describeCircles(f);
    describeTwoCircles(f);
    describeTriangles(f);
    describeWavesAndProfiles(f);

    // Rows 8 to 15 of these two figures need the second result page and its arrow.
    f[Figure::Trapezoid].resultArrow = true;
    f[Figure::Triangle].resultArrow = true;
    // Only the ellipse lets an input be 0. compute passes this flag into the typed-input rules.
    f[Figure::Ellipse].zeroAccepted = true;
    // For these figures showVariants hides variant button 0, and variantCaption returns none for
    // every index, so their button texts are left alone.
    for (Figure figure : { Figure::Ellipse, Figure::Oval, Figure::SawStar, Figure::IBeam, Figure::Channel,
             Figure::BentChannel, Figure::EqualAngle, Figure::UnequalAngle, Figure::BentEqualAngle,
             Figure::BentUnequalAngle })
        f[figure].hidesVariantButton = true;
    return f;
}

const std::array<FigureEntry, kFigureCount>& figures()
{
    // Built on first use and kept afterwards. A function-local static is initialised once, even
    // when the first calls happen concurrently.
    static const std::array<FigureEntry, kFigureCount> table = makeFigures();
    return table;
}

// Figure numbers in the order the thumbnail grid shows them, six to a row. Each of 0 to 41 appears
// exactly once, so buildThumbnails creates each thumbnail once.
constexpr int kGrid[kGridRows][kGridColumns] = {
    { 0, 2, 3, 4, 6, 5 },       { 17, 7, 33, 8, 9, 1 },     { 32, 31, 30, 21, 22, 20 }, { 23, 29, 26, 18, 28, 27 },
    { 25, 10, 11, 13, 12, 15 }, { 19, 16, 24, 34, 14, 35 }, { 36, 37, 38, 39, 40, 41 },
};

int inputTop(int row)
{
    // Row 0 sits at 360 twips and each following row 360 lower; row 3, for example, sits at 360 +
    // 1080 = 1440.
    return 360 + 360 * row;
}

QStringList countEntries(int first, int last)
{
    QStringList entries;
    // Every whole number from first to last inclusive, as text. If first is greater than last the
    // list is empty.
    for (int n = first; n <= last; ++n)
        entries << QString::number(n);
    return entries;
}

} // namespace

const FigureEntry& figureEntry(int figure)
{
    // at() throws std::out_of_range for a number outside 0 to 41, so callers that take any int
    // check the range first, as figureBuilt and figureLayout do.
    return figures().at(static_cast<std::size_t>(figure));
}

bool figureBuilt(int figure)
{
    // The range test comes first so that an out-of-range number never reaches the bounds-checked
    // lookup.
    return figure >= 0 && figure < kFigureCount && !figureEntry(figure).variants.empty();
}

int figureAtCell(int column, int row)
{
    // No range check is made: column must be below kGridColumns and row below kGridRows.
    return kGrid[row][column];
}

QString sketchFrameCaption(int figure)
{
    // figureEntry throws for a number outside the table, so figure must be valid here.
    return u"Эскиз и исходные данные "_s + QString::fromUtf16(figureEntry(figure).name);
}

std::optional<QString> variantCaption(int figure, int variant)
{
    const FigureEntry& entry = figureEntry(figure);
    // An index past the last variant also gives none, so showVariants can loop up to m_lastVariant
    // without its own check.
    if (entry.hidesVariantButton || variant < 0 || variant >= static_cast<int>(entry.variants.size()))
        return std::nullopt;
    return QString::fromUtf16(entry.variants[static_cast<std::size_t>(variant)].caption);
}

FigureLayout figureLayout(int figure, std::optional<int> variant)
{
    // An out-of-range figure is laid out from a value-initialised entry. Its null tooltip stops
    // the layout right after the default row places.
    if (figure < 0 || figure >= kFigureCount)
        return figureLayout(FigureEntry {}, figure, std::nullopt);
    return figureLayout(figureEntry(figure), figure, variant);
}

FigureLayout figureLayout(const FigureEntry& entry, int figure, std::optional<int> variant)
{
    FigureLayout layout;
    // All four rows start hidden at their default places, with label and box at the same height.
    for (int i = 0; i < kInputRows; ++i)
        layout.inputs[static_cast<std::size_t>(i)].labelTop = layout.inputs[static_cast<std::size_t>(i)].boxTop
            = inputTop(i);
    // Result row 5's caption sits at 500 twips for the rhombus and the ellipse, and at 600 for
    // every other figure, out-of-range numbers included.
    layout.resultCaption5Top = (figure == number(Figure::Rhombus) || figure == number(Figure::Ellipse)) ? 500 : 600;
    // An entry with no tooltip counts as no figure, so nothing beyond the defaults is shown.
    if (!entry.tooltip)
        return layout;
    // Every figure shows input row 0.
    layout.inputs[0].visible = true;

    // Letters past kSketchLetters are ignored. Each letter shown here starts not black until a
    // chosen variant marks it.
    for (std::size_t j = 0; j < entry.letters.size() && j < kSketchLetters; ++j)
        layout.letters[j] = { true, QString::fromUtf16(entry.letters[j].text), entry.letters[j].left,
                              entry.letters[j].top, false };

    // Shared by the count N and span k lists. It shows the list at its top and turns input row
    // captionRow into a caption-only row beside it.
    const auto placeCount = [&](const std::optional<CountRow>& row, CountRowLayout& out) {
        if (!row)
            return;
        out.visible = true;
        out.top = row->top;
        out.entries = countEntries(row->first, row->last);
        // indexOf gives -1 when selected lies outside first..last, which leaves the list with
        // nothing chosen. For example, first 3, last 8 and selected 5 give entries 3 to 8 and
        // index 2.
        out.selected = static_cast<int>(out.entries.indexOf(QString::number(row->selected)));
        InputRowLayout& caption = layout.inputs[static_cast<std::size_t>(row->captionRow)];
        caption.visible = true;
        caption.captionOnly = true;
        caption.labelTop = row->captionTop ? row->captionTop : row->top;
        caption.caption = QString::fromUtf16(row->caption);
    };
    placeCount(entry.countN, layout.countN);
    placeCount(entry.spanK, layout.spanK);
    // Moved rows override the default tops set above, and row + count must not exceed kInputRows.
    // For example, top 600, count 2 and labelOffset 60 put the boxes at 600 and 960 and the labels
    // at 660 and 1020.
    if (entry.moved) {
        for (int j = 0; j < entry.moved->count; ++j) {
            InputRowLayout& moved = layout.inputs[static_cast<std::size_t>(entry.moved->row + j)];
            moved.boxTop = entry.moved->top + 360 * j;
            moved.labelTop = moved.boxTop + entry.moved->labelOffset;
        }
    }
    // The default text is part of every layout, so each variant change writes it into that input
    // again.
    if (entry.defaultInput) {
        layout.defaultInputText = QString::fromUtf16(entry.defaultInput);
        layout.defaultInputRow = entry.defaultInputRow;
    }

    // With no variant, or one past the entry's last, the layout ends here. Input rows past 0 then
    // stay hidden unless a count list made them caption rows.
    if (!variant || *variant < 0 || *variant >= static_cast<int>(entry.variants.size()))
        return layout;
    const FigureVariant& chosen = entry.variants[static_cast<std::size_t>(*variant)];
    for (std::size_t j = 0; j < kSketchLetters; ++j)
        layout.letters[j].black = layout.letters[j].visible && (chosen.blackLetters & (1u << j)) != 0;
    for (std::size_t i = 0; i < kInputRows; ++i) {
        if (!chosen.inputs[i])
            continue;
        layout.inputs[i].visible = true;
        // The entry's headingRow, when this variant uses it, shows only its caption; the default
        // -1 matches no row.
        layout.inputs[i].captionOnly = static_cast<int>(i) == entry.headingRow;
        layout.inputs[i].caption = QString::fromUtf16(chosen.inputs[i].caption);
    }
    for (std::size_t i = 0; i < kResultRows; ++i) {
        // A null result caption leaves results[i] empty, so the window keeps that row's caption
        // text.
        if (chosen.results[i])
            layout.results[i] = QString::fromUtf16(chosen.results[i].caption);
    }
    return layout;
}
