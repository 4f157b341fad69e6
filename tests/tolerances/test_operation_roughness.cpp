#include "tests/support/test_core.h"
#include "tolerances/operation_roughness.h"

using namespace Qt::StringLiterals;

#include <optional>

namespace {

// A roughness parameter as the table writes it, "Rz20" or "Ra2,5", as the
// Ra of like fineness (Rz is about four times Ra): the larger, the coarser.
std::optional<double> fineness(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const double value = t.mid(2).replace(u',', u'.').toDouble(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    if (t.startsWith(u"Ra"))
        return value;
    if (t.startsWith(u"Rz"))
        return value / 4;
    return std::nullopt;
}

// The bounds of a text, "Rz20 - Ra2,5", "Ra2,5-Ra1,25" or one value, each
// as its fineness; empty when a bound is no parameter.
QList<double> bounds(const QString& text)
{
    QList<double> out;
    for (const QString& part : text.split(u'-')) {
        const std::optional<double> f = fineness(part);
        if (!f)
            return {};
        out << *f;
    }
    return out;
}

// The rank of a character named by its grade of finish, from the coarsest;
// none for a character named otherwise.
std::optional<int> gradeRank(const QString& character)
{
    const QList<QStringList> grades = { { u"обдирочное"_s, u"черновое"_s }, { u"получистовое"_s },
        { u"чистовое"_s, u"чистовая"_s }, { u"отделочное"_s, u"тонкое"_s, u"тонкая"_s } };
    for (int rank = 0; rank < grades.size(); ++rank) {
        if (grades[rank].contains(character))
            return rank;
    }
    return std::nullopt;
}

// The least number of spots of a scraping character ("10 - 13").
std::optional<int> spots(const QString& character)
{
    bool ok = false;
    const int n = character.section(u' ', 0, 0).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

class OperationRoughnessTest : public QObject {
    Q_OBJECT
private slots:
    // Every pair the lists can offer has its economical roughness, and no
    // other pair has one.
    void everyPairHasItsRow()
    {
        int achievable = 0;
        for (int op = 0; op < 20; ++op) {
            const QStringList characters = roughnessCharacters(op);
            QVERIFY(!characters.isEmpty());
            for (int c = 0; c < characters.size(); ++c) {
                const OperationRoughnessOutcome out = computeOperationRoughness({ op, c });
                QVERIFY2(!out.economical.isEmpty(), qPrintable(u"%1/%2"_s.arg(op).arg(c)));
                achievable += out.achievable.isEmpty() ? 0 : 1;
            }
            QCOMPARE(computeOperationRoughness({ op, int(characters.size()) }).economical, QString());
        }
        QCOMPARE(achievable, 9);
        QCOMPARE(computeOperationRoughness({ 20, 0 }).economical, QString());
        QCOMPARE(computeOperationRoughness({ -1, 0 }).economical, QString());
        QCOMPARE(computeOperationRoughness({ 0, -1 }).economical, QString());
    }

    // Every text is one parameter or a range from the coarser to the finer,
    // and an achievable roughness is finer than the economical one. Where
    // the characters are grades of finish or counts of spots, each is finer
    // than the one before it at both ends of its range.
    void rangesRunFromCoarseToFine()
    {
        for (int op = 0; op < 20; ++op) {
            const QStringList characters = roughnessCharacters(op);
            QList<double> before;
            for (int c = 0; c < characters.size(); ++c) {
                const OperationRoughnessOutcome out = computeOperationRoughness({ op, c });
                const QByteArray where = (roughnessOperations().at(op) + u", "_s + characters[c]).toUtf8();
                const QList<double> economical = bounds(out.economical);
                QVERIFY2(economical.size() == 1 || economical.size() == 2, where.constData());
                if (economical.size() == 2)
                    QVERIFY2(economical.first() > economical.last(), where.constData());
                if (!out.achievable.isEmpty()) {
                    const QList<double> achievable = bounds(out.achievable);
                    QVERIFY2(achievable.size() == 1 || achievable.size() == 2, where.constData());
                    if (achievable.size() == 2)
                        QVERIFY2(achievable.first() > achievable.last(), where.constData());
                    QVERIFY2(achievable.first() < economical.last(), where.constData());
                }
                const bool graded = c > 0
                    && ((gradeRank(characters[c]) && gradeRank(characters[c - 1])
                            && *gradeRank(characters[c]) > *gradeRank(characters[c - 1]))
                        || (spots(characters[c]) && spots(characters[c - 1])
                            && *spots(characters[c]) > *spots(characters[c - 1])));
                if (graded) {
                    QVERIFY2(economical.first() < before.first(), where.constData());
                    QVERIFY2(economical.last() < before.last(), where.constData());
                }
                before = economical;
            }
        }
    }

    // Rows as the table gives them: economical | achievable.
    void examples_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("roughness");
        QTest::newRow("turning, roughing") << "Точение" << "обдирочное" << "Rz160 - Rz80|";
        QTest::newRow("turning, finishing, achievable") << "Точение" << "чистовое" << "Rz20 - Ra2,5|Ra1,25";
        QTest::newRow("parting, no list") << "Прорезка и отрезка" << "" << "Rz160 - Rz80|";
        QTest::newRow("threading by wheel, achievable range")
            << "Нарезание резьбы" << "шлифовальным кругом" << "Ra1,25|Ra0,63 - Ra0,16";
        QTest::newRow("thread rolling, no blanks") << "Накатка резьбы" << "плоскими плашками" << "Ra2,5-Ra1,25|";
        QTest::newRow("lapping down to Rz") << "Притирка пастой" << "тонкая" << "Ra0,32 - Rz0,05|";
        QTest::newRow("scraping, most spots") << "Шабрение" << "20 - 25" << "Ra0,08|";
        QTest::newRow("roller burnishing") << "Раскатывание и обкатывание роликом" << "" << "Ra1,25-Rz0,32|";
    }

    void examples()
    {
        QFETCH(QString, operation);
        QFETCH(QString, character);
        QFETCH(QString, roughness);
        const int op = int(roughnessOperations().indexOf(operation));
        const int c = int(roughnessCharacters(op).indexOf(character));
        QVERIFY(op >= 0 && c >= 0);
        const OperationRoughnessOutcome out = computeOperationRoughness({ op, c });
        QCOMPARE(out.economical + u'|' + out.achievable, roughness);
    }

    void hiddenLists()
    {
        QList<int> hidden;
        for (int op = 0; op < 20; ++op) {
            if (!roughnessCharactersShown(op)) {
                hidden << op;
                QCOMPARE(roughnessCharacters(op), QStringList { QString() });
            }
        }
        QCOMPARE(hidden, (QList<int> { 3, 5, 6, 7, 14, 19 }));
        QVERIFY(!roughnessCharactersShown(20));
    }

    void lists()
    {
        const QStringList ops = roughnessOperations();
        QCOMPARE(ops.size(), 20);
        QCOMPARE(ops.front(), u"Точение"_s);
        QCOMPARE(ops.back(), u"Раскатывание и обкатывание роликом"_s);
        const int scraping = int(ops.indexOf(u"Шабрение"_s));
        QVERIFY(scraping >= 0);
        QCOMPARE(roughnessCharacters(scraping).front(), u"8 - 13"_s);
        QCOMPARE(roughnessCharacters(12).size(), 6);
        // Scraping alone counts spots on an area.
        for (int op = 0; op < ops.size(); ++op)
            QCOMPARE(roughnessCharacterHeading(op) == u"Количество пятен на площади 25x25 мм"_s, op == scraping);
        QCOMPARE(roughnessCharacterHeading(0), u"Характер обработки"_s);
        QCOMPARE(roughnessCharacters(20), QStringList());
    }
};

LARBEN_TEST_MAIN(OperationRoughnessTest)
#include "test_operation_roughness.moc"
