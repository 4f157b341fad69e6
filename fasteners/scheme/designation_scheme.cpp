#include "fasteners/scheme/designation_scheme.h"

#include "common/keyed_rows.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Designation of bolts, screws, studs and nuts (ГОСТ 1759.0-87): each box with
// its separator, its caption control and the caption's place (left, top).
// The separators "Х" are the Cyrillic capital.
// clang-format off
const SchemeBox kBoxes[] = {
    {u""_s, -1, false, u"Наименование изделия"_s, 11, 720, 5160},
    {u""_s, -1, false, u"Класс точности"_s, 10, 1440, 4800},
    {u""_s, -1, false, u"Исполнение"_s, 9, 2160, 4440},
    {u"Х"_s, 0, true, u"Номинальный диаметр резьбы"_s, 8, 2880, 4080},
    {u"-"_s, 1, true, u"Шаг резьбы"_s, 7, 3600, 3720},
    {u"-"_s, 2, true, u"Направление резьбы"_s, 6, 4320, 3360},
    {u"Х"_s, 3, true, u"Поле допуска резьбы"_s, 0, 5040, 3000},
    {u"."_s, 4, true, u"Длина изделия (кроме гаек)"_s, 1, 2880, 2160},
    {u"."_s, 5, true, u"Класс прочности или условное обозначение группы"_s, 2, 1560, 1800},
    {u""_s, -1, false, u"Указание о применении спокойной (С) или автоматной (А) стали"_s, 3, 1080, 1440},
    {u"."_s, 6, false, u"Марка материала для изделия классов прочности 5.8, 8.8 и выше, групп 21-26 и 31-35"_s, 4, 120, 1080},
    {u""_s, -1, false, u"Номер стандарта на продукцию"_s, 5, 5520, 720},
};
// clang-format on

const QString kNote = u"П р и м е ч а н и я:\n"_s + u"1. В условном обозначении не указывают:\n"_s
    + u"- исполнение 1, крупный шаг резьбы, правую резьбу, отсутствие покрытия, а также параметры, однозначно определяемые стандартами на продукцию; \n"_s
    + u"- класс точности В, если стандартом на конкретное крепежное изделие предусматривается 2 класса точности (А и В).\n"_s;

// In the screw: A, M, e and C are Latin letters, х the Cyrillic small х; in
// the nut: LH is Latin, М, Н and Х Cyrillic.
const QStringList kExamples
    = {u"Винт A2M12х1,25-6eх60.58.C.019 ГОСТ 17473-80"_s, u"Гайка 2М12х1,25-LH-6Н.05.40Х.016 ГОСТ 5916-70"_s};

// d and L are Latin, and so is the c that opens the nut's last part.
const QString kScrewWords
    = u"Винт - по ГОСТ 17473-80 класса точности А, исполнения 2, диаметром резьбы d=12 мм с "
      u"мелким шагом резьбы (1,25), с полем допуска резьбы 6е, длиной L =60, класса прочности 5.8, из "
      u"спокойной стали (С) с покрытием  цинковое, хроматированное (01) толщиной 9 мкм"_s;
const QString kNutWords = u"Гайка - по ГОСТ 5916-70 исполнения 2, диаметром резьбы d=12 мм, с мелким шагом резьбы, "
                          u"с левой резьбой, с полем допуска 6Н, класса прочности 05, из стали марки 40Х, "
                          u"c покрытием  цинковое, хроматированное (01) толщиной 6 мкм"_s;

} // namespace

const QList<SchemeBox>& schemeBoxes()
{
    static const QList<SchemeBox> boxes(std::begin(kBoxes), std::end(kBoxes));
    return boxes;
}

QString schemeNote()
{
    return kNote;
}

const QStringList& schemeExamples()
{
    return kExamples;
}

std::optional<SchemeExample> schemeExampleAt(int place)
{
    constexpr SchemeExample kExampleOrder[] = { SchemeExample::Screw, SchemeExample::Nut };
    return entryAt(kExampleOrder, place);
}

QString schemeExampleWords(int place)
{
    return schemeExampleAt(place) == SchemeExample::Screw ? kScrewWords : kNutWords;
}
