#include "fasteners/nuts/nut_correction.h"

#include "common/number_text.h"
#include "fasteners/metiz.h"

#include <cmath>

namespace {

// Steel (7.85 g/cm3) of 1000 rings, 1 mm high, between the pitch-diameter
// circles of the fine and the coarse thread, kg, by diameter d and fine pitch
// P, mm. The texts are the values as held, digit for digit.
struct CorrectionRow {
    double d;
    double P;
    const char16_t* correction;
};
// clang-format off
constexpr CorrectionRow kCorrections[] = {
    {4,  0.5,  u"0,0057830019776961"},
    {5,  0.5,  u"0,0109991897776942"},
    {6,  0.75, u"0,0108756414309956"},
    {8,  1,    u"0,0145550431126865"},
    {10, 1.25, u"0,0182344447943774"},
    {12, 1.25, u"0,0441528201802909"},
    {14, 1.5,  u"0,0515116235436727"},
    {16, 1.5,  u"0,0595206813633629"},
    {18, 1.5,  u"0,13375896945349"},
    {20, 1.5,  u"0,14977708509287"},
    {22, 1.5,  u"0,16579520073225"},
    {24, 2,    u"0,179212298546397"},
    {27, 2,    u"0,203239472005468"},
    {30, 2,    u"0,338949204827883"},
    {33, 2,    u"0,374989965"},
    {36, 3,    u"0,270118956732213"},
    {39, 3,    u"0,29414613"},
    {42, 3,    u"0,475309192106606"},
    {48, 3,    u"0,727253265486524"},
};
// clang-format on

bool same(double a, double b) { return std::fabs(a - b) <= Fasteners::kResidue; }

} // namespace

double finePitchMassCorrection(double d, std::optional<double> P, NutPitch pitch)
{
    if (pitch == NutPitch::Coarse || !P)
        return 0;
    for (const CorrectionRow& row : kCorrections) {
        if (same(row.d, d) && same(row.P, *P))
            return parseTableNumber(QString::fromUtf16(row.correction)).value_or(0);
    }
    return 0;
}
