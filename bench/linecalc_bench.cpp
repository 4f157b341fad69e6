// Throughput of the line calculator's evaluator against muparser: the same
// expressions, parsed and evaluated anew every time, in the same run. Prints
// the ratio of the two throughputs (above 1: ours is faster).
#include "linecalc/expression_evaluator.h"

#include <QLocale>
#include <QString>
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Our notation on the left; the same computation in muparser's on the
// right ("^" groups from the left at the product level in ours, "_pi",
// "_e", "ln" and "atan" are muparser's names).
struct Pair {
    const char* ours;
    const char* theirs;
};

const Pair kExpressions[] = {
    {"2+3*4", "2+3*4"},
    {"120+(123-12)*4+3*pi", "120+(123-12)*4+3*_pi"},
    {"sin(pi/2)+cos(0)", "sin(_pi/2)+cos(0)"},
    {"2*3^2", "(2*3)^2"},
    {"2^3^2", "(2^3)^2"},
    {"-(2*3)+-(-(2))", "-(2*3)+-(-(2))"},
    {"12.5*(3-1)/4", "12.5*(3-1)/4"},
    {"exp(1)*log(10)", "exp(1)*ln(10)"},
    {"atn(1)*4", "atan(1)*4"},
    {"tan(0.5)-sin(0.25)*cos(0.75)", "tan(0.5)-sin(0.25)*cos(0.75)"},
    {"1e3/7+0.001", "1e3/7+0.001"},
    {"((((1+2)*3)-4)/5)", "((((1+2)*3)-4)/5)"},
    {"2.5^2*3.14159265358979", "2.5^2*3.14159265358979"},
    {"100-99-98+97*2/3", "100-99-98+97*2/3"},
    {"(1+2+3+4+5+6+7+8+9+10)*e", "(1+2+3+4+5+6+7+8+9+10)*_e"},
    {"log(2.718281828)+exp(0.5)", "ln(2.718281828)+exp(0.5)"},
    {"-sin(1)^2", "(-sin(1))^2"},
    {"0.5*(1.5+2.5*(3.5+4.5*(5.5+6.5)))", "0.5*(1.5+2.5*(3.5+4.5*(5.5+6.5)))"},
    {"cos(pi/3)*cos(pi/6)+sin(pi/3)*sin(pi/6)", "cos(_pi/3)*cos(_pi/6)+sin(_pi/3)*sin(_pi/6)"},
    {"1.5+7/8-3/4*2-4*5/2*3", "1.5+7/8-3/4*2-4*5/2*3"},
};

std::vector<QString> oursTexts()
{
    std::vector<QString> texts;
    for (const Pair& p : kExpressions)
        texts.push_back(QString::fromLatin1(p.ours));
    return texts;
}

void BM_ExpressionEvaluator(benchmark::State& state)
{
    const std::vector<QString> texts = oursTexts();
    for (auto _ : state) {
        for (const QString& text : texts) {
            ExpressionEvaluator evaluator;
            evaluator.setExpression(text);
            benchmark::DoNotOptimize(evaluator.evaluate());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(texts.size()));
}

void BM_Muparser(benchmark::State& state)
{
    mu::Parser parser;
    std::vector<std::string> texts;
    for (const Pair& p : kExpressions)
        texts.emplace_back(p.theirs);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(texts.size()));
}

BENCHMARK(BM_ExpressionEvaluator);
BENCHMARK(BM_Muparser);

// Seconds per iteration of each benchmark, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
        }
    }
    std::map<std::string, double> seconds;
};

// Both sides must compute the same values, or the comparison means nothing.
bool sameValues()
{
    bool same = true;
    mu::Parser parser;
    for (const Pair& p : kExpressions) {
        ExpressionEvaluator evaluator;
        evaluator.setExpression(QString::fromLatin1(p.ours));
        const EvaluationResult ours = evaluator.evaluate();
        parser.SetExpr(p.theirs);
        const double theirs = parser.Eval();
        if (!ours.ok() || std::fabs(ours.value - theirs) > 1e-9 * std::fmax(1.0, std::fabs(theirs))) {
            std::fprintf(stderr, "different values for %s: %.15g (error %d) and %.15g\n", p.ours, ours.value,
                         int(ours.error), theirs);
            same = false;
        }
    }
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale::c());
    if (!sameValues())
        return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto ours = reporter.seconds.find("BM_ExpressionEvaluator");
    const auto theirs = reporter.seconds.find("BM_Muparser");
    if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && ours->second > 0) {
        std::printf("throughput ratio (line calculator / muparser): %.2f\n", theirs->second / ours->second);
    }
    return 0;
}
