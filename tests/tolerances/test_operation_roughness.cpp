#include "tests/support/test_core.h"
#include "tolerances/operation_roughness.h"

using namespace Qt::StringLiterals;

namespace {

// The rows of the roughness table: operation position, character position,
// economical | achievable.
struct Row {
    int operation;
    int character;
    const char16_t* texts;
};

const Row kRows[] = {
    { 0, 0, u"Rz160 - Rz80|" }, { 0, 1, u"Rz40 - Rz20|" }, { 0, 2, u"Rz20 - Ra2,5|Ra1,25" },
    { 1, 0, u"Rz160 - Rz80|" }, { 1, 1, u"Rz40 - Rz20|" }, { 1, 2, u"Rz20 - Ra2,5|Ra1,25" },
    { 2, 0, u"Rz80 - Rz40|" }, { 2, 1, u"Rz20 - Ra2,5|" }, { 3, 0, u"Rz160 - Rz80|" },
    { 4, 0, u"Rz80 - Rz40|" }, { 4, 1, u"Rz20 - Ra2,5|" }, { 5, 0, u"Rz80 - Rz20|" },
    { 6, 0, u"Rz20 - Ra2,5|" }, { 7, 0, u"Rz80 - Rz20|" }, { 8, 0, u"Rz80 - Rz40|" },
    { 8, 1, u"Rz40 - Ra2,5|" }, { 9, 0, u"Rz40 - Rz20|" }, { 9, 1, u"Ra2,5 - Ra1,25|" },
    { 9, 2, u"Ra1,25 - Ra0,63|" }, { 10, 0, u"Rz20|Ra2,5" }, { 10, 1, u"Rz20 - Ra1,25|" },
    { 10, 2, u"Ra1,25|Ra0,63 - Ra0,16" }, { 11, 0, u"Ra2,5-Ra1,25|" }, { 11, 1, u"Ra2,5 - Ra1,25|Ra0,63 - Ra0,32" },
    { 12, 0, u"Rz40-Rz20|" }, { 12, 1, u"Rz20|Ra2,5" }, { 12, 2, u"Rz20|Ra2,5" },
    { 12, 3, u"Rz20|Ra2,5" }, { 12, 4, u"Ra1,25 - Ra0,63|" }, { 12, 5, u"Rz20|Ra2,5" },
    { 13, 0, u"Rz20-Ra2,5|" }, { 13, 1, u"Ra2,5 - Ra0,63|" }, { 14, 0, u"Rz20 - Ra0,63|" },
    { 15, 0, u"Ra1,25-Ra0,32|" }, { 15, 1, u"Ra0,32 - Rz0,05|" }, { 16, 0, u"Ra1,25-Ra0,16|" },
    { 16, 1, u"Ra0,16 - Ra0,04|" }, { 17, 0, u"Ra1,25-Rz0,05|" }, { 17, 1, u"Ra0,32 - Ra0,16|" },
    { 18, 0, u"Ra1,25|" }, { 18, 1, u"Ra0,63|" }, { 18, 2, u"Ra0,32|" }, { 18, 3, u"Ra0,16|" },
    { 18, 4, u"Ra0,08|" }, { 19, 0, u"Ra1,25-Rz0,32|" },
};

} // namespace

class OperationRoughnessTest : public QObject {
    Q_OBJECT
private slots:
    // Every pair the lists can offer has its row, and no other pair has one.
    void everyRow()
    {
        int rows = 0;
        int achievable = 0;
        for (int op = 0; op < 20; ++op) {
            const QStringList characters = roughnessCharacters(op);
            QVERIFY(!characters.isEmpty());
            for (int c = 0; c < characters.size(); ++c) {
                const OperationRoughnessOutcome out = computeOperationRoughness({ op, c });
                const QString key = u"%1/%2"_s.arg(op).arg(c);
                const Row* row = nullptr;
                for (const Row& r : kRows) {
                    if (r.operation == op && r.character == c)
                        row = &r;
                }
                QVERIFY2(row, qPrintable(key));
                QCOMPARE(out.economical + u'|' + out.achievable, QString::fromUtf16(row->texts));
                ++rows;
                achievable += out.achievable.isEmpty() ? 0 : 1;
            }
            QCOMPARE(computeOperationRoughness({ op, int(characters.size()) }).economical, QString());
        }
        QCOMPARE(rows, int(std::size(kRows)));
        QCOMPARE(achievable, 9);
        QCOMPARE(computeOperationRoughness({ 20, 0 }).economical, QString());
        QCOMPARE(computeOperationRoughness({ -1, 0 }).economical, QString());
        QCOMPARE(computeOperationRoughness({ 0, -1 }).economical, QString());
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
        QCOMPARE(roughnessCharacters(18).front(), u"8 - 13"_s);
        QCOMPARE(roughnessCharacters(12).size(), 6);
        QCOMPARE(roughnessCharacterHeading(18), u"Количество пятен на площади 25x25 мм"_s);
        QCOMPARE(roughnessCharacterHeading(0), u"Характер обработки"_s);
        QCOMPARE(roughnessCharacters(20), QStringList());
    }
};

LARBEN_TEST_MAIN(OperationRoughnessTest)
#include "test_operation_roughness.moc"
