// Wire meshes without the window: the lists and the tables agree key for
// key, each standard's layout and lists, and the mass of an area against the
// worked examples, with the inputs that give no mass.
#include "rolled/stock/meshes.h"
#include "rolled/stock/meshes_table.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Registers MeshesFailure so refusals_data can add it as a column and refusals can QFETCH it.
Q_DECLARE_METATYPE(MeshesFailure)

namespace {

// Position of a first-list entry for a standard (and shape for 5336-80).
int entryOf(int standard, const QString& first, int third)
{
    // For 5336-80 the numbers offered depend on the chosen shape, so they come from
    // meshShapeNumbers; every other standard takes the layout's first list. A text not in the list
    // gives -1, as "4" does under 3826, whose list holds "4,0".
    const QStringList entries = meshStandardAt(standard) == MeshStandard::Woven5336 ? meshShapeNumbers(third)
                                                                                  : meshLayout(standard).firstList;
    return int(entries.indexOf(first));
}

MeshesOutcome compute(int standard, const QString& first, const QString& second, int third, const QString& area)
{
    // The brace order follows MeshesInput: standard, first text, second text, third-list position,
    // area.
    return computeMeshes(MeshesInput { standard, first, second, third, area });
}

// The standards and third-list positions that make the nine key sets.
struct SetChoice {
    // Index of the standard: 0 is 3187-76, 4 is 5336-80, 6 is 51285-99.
    int standard;
    // Position in the third list, or -1 for a standard that has none.
    int third;
};
// 5336-80 (4) appears once per shape and 51285-99 (6) once with a coating without polymer and once
// with one; each other standard appears once.
const SetChoice kSetChoices[] = { { 0, -1 }, { 1, -1 }, { 2, -1 }, { 3, -1 }, { 4, 0 }, { 4, 1 }, { 5, -1 }, { 6, 0 },
    { 6, 2 } };

} // namespace

// Tests the mesh lists, key tables and mass computation without a window; each data-driven slot
// takes its rows from the _data slot before it.
class MeshesTest : public QObject {
    Q_OBJECT
private slots:
    // Every pair the lists offer has exactly one key in its set, and every key
    // of the set is such a pair (a key of "any" wire counts once per offered
    // wire of its number).
    void listsAndTablesAgree()
    {
        for (const SetChoice& c : kSetChoices) {
            const QStringList firsts = meshStandardAt(c.standard) == MeshStandard::Woven5336
                ? meshShapeNumbers(c.third)
                : meshLayout(c.standard).firstList;
            QVERIFY(!firsts.isEmpty());
            const int standard = c.standard;
            const int third = c.third;
            // Maps a choice to its key set: by shape for 4, by whether the coating name ends in
            // "полимером" for 6, and otherwise by position in the array, so 3 takes S3826 and 5
            // takes S13603.
            const MeshSet set = [standard, third] {
                switch (standard) {
                case 4:
                    return third == 0 ? MeshSet::Rhombic5336 : MeshSet::Square5336;
                case 6:
                    return meshCoating(third).endsWith(u"полимером"_s) ? MeshSet::Polymer51285 : MeshSet::Zinc51285;
                default:
                    return std::array { MeshSet::S3187, MeshSet::S3306, MeshSet::S3339, MeshSet::S3826,
                        MeshSet::S3826, MeshSet::S13603, MeshSet::S13603 }[std::size_t(standard)];
                }
            }();
            // Holds one counter per key of the set, raised on each match, so keys that no offered
            // pair reaches can be found.
            QList<int> used(meshKeys(set).size(), 0);
            for (int e = 0; e < firsts.size(); ++e) {
                const QStringList seconds = meshDesignations(c.standard, e, firsts[e], c.third).items;
                QVERIFY2(!seconds.isEmpty(), qPrintable(firsts[e]));
                // A designation list holds no duplicates: turning it into a set keeps its size.
                QCOMPARE(QSet<QString>(seconds.begin(), seconds.end()).size(), seconds.size());
                for (const QString& second : seconds) {
                    int matches = 0;
                    for (std::size_t k = 0; k < meshKeys(set).size(); ++k) {
                        const MeshKey& key = meshKeys(set)[k];
                        // A key with an empty number matches any first entry.
                        const bool designationOnly = !*key.number;
                        // A key with no wire matches any second text, which is also why
                        // masses_data finds a mass for number 50 with wire "7" under 13603-89.
                        if ((designationOnly || firsts[e] == QStringView(key.number))
                            && (!key.wire || second == QStringView(key.wire))) {
                            ++matches;
                            ++used[qsizetype(k)];
                        }
                    }
                    // Zero matches would leave an offered pair without a mass; two would make it
                    // ambiguous.
                    QVERIFY2(matches == 1, qPrintable(firsts[e] + u' ' + second));
                }
            }
            // A counter still at zero marks a key that no pair from the lists can reach.
            QVERIFY2(!used.contains(0), qPrintable(QString::number(c.standard)));
        }
    }

    void layouts_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("third");
        QTest::newRow("3187-76") << 0 << "Тип|Условное обозначение" << "П|С|СД" << "";
        QTest::newRow("3339-74") << 2 << "Тип|Условное обозначение" << "Л|Т" << "";
        // Only 5336-80 and 51285-99 have a third list; the other standards join an empty list to
        // "".
        QTest::newRow("5336-80") << 4 << "№ сетки|Диаметр проволоки" << "5|6|8|10|12|15|20" << "ромбическая|квадратная";
        QTest::newRow("13603-89") << 5 << "Номер сетки|Диаметр проволоки" << "25|50|100" << "";
        QTest::newRow("51285-99") << 6 << "Размер ячейки|Диаметр проволоки" << "60|80|100" << "Ц|ЦАММ|ЦП|ЦАММП";
    }
    void layouts()
    {
        QFETCH(int, standard);
        QFETCH(QString, captions);
        QFETCH(QString, first);
        QFETCH(QString, third);
        const MeshLayout layout = meshLayout(standard);
        QCOMPARE(layout.firstCaption + u'|' + layout.secondCaption, captions);
        QCOMPARE(layout.firstList.join(u'|'), first);
        QCOMPARE(layout.thirdList.join(u'|'), third);
        // The coating is shown only for 51285-99.
        QCOMPARE(layout.coatingShown, meshStandardAt(standard) == MeshStandard::Twisted51285);
    }

    // 13603-89 (5) shares its title with 3826 (3).
    void sameTitle() { QCOMPARE(meshLayout(5).title, meshLayout(3).title); }

    void designationLists_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("items");
        QTest::addColumn<int>("sketch");
        // sketch is the number of the drawing the entry shows.
        QTest::newRow("3187 С") << 0 << "С" << -1 << "С24|С32|С40|С48|С56|С64|С72|С80|С90|С100|С120|С160|С200" << 1;
        // Designations missing from a type's table are not offered: СД has no 90 or 100.
        QTest::newRow("3187 СД: no 90, 100")
            << 0 << "СД" << -1 << "СД24|СД32|СД40|СД48|СД56|СД64|СД72|СД80|СД120|СД160|СД200" << 2;
        QTest::newRow("3306 СР") << 1 << "СР" << -1
                                 << "СР32-5|СР32-6|СР35-5|СР35-6|СР37-5|СР37-6|СР40-5|СР40-5,6|СР40-6|СР45-5,6|СР45-6|"
                                    "СР50-6|СР50-8|СР55-6|СР55-10|СР60-6|СР60-8|СР60-10|СР65-8|СР65-10|СР70-8|СР70-10|"
                                    "СР75-10|СР80-10|СР100-10"
                                 << 5;
        QTest::newRow("3339 Л") << 2 << "Л" << -1 << "10/2|12/3|14/3|16/4|18/5|20/6" << 6;
        QTest::newRow("3339 Т") << 2 << "Т" << -1 << "Т-10/1|Т-12/1|Т-12/2|Т-14/2|Т-16/2|Т-18/2|Т-22/2" << 6;
        // Items keep their table order rather than being sorted.
        QTest::newRow("3826 1,4 in its order") << 3 << "1,4" << -1 << "0,36|0,15|0,65" << 7;
        // 0 is an offered wire, and masses_data finds a mass for it.
        QTest::newRow("3826 3,5 with 0") << 3 << "3,5" << -1 << "0,7|0|1" << 7;
        QTest::newRow("3826 4,0") << 3 << "4,0" << -1 << "0,6|1|1,2" << 7;
        QTest::newRow("3826 5,0") << 3 << "5,0" << -1 << "0,7|1,2|1,6|2" << 7;
        // "4" is not an entry of the list, so entryOf yields -1 and no items come back.
        QTest::newRow("3826 4 is no number") << 3 << "4" << -1 << "" << 7;
        QTest::newRow("5336 rhombic 20") << 4 << "20" << 0 << "2" << 8;
        QTest::newRow("5336 square 15") << 4 << "15" << 1 << "1,6|1,8|2" << 9;
        QTest::newRow("13603 100") << 5 << "100" << -1 << "0,6" << 10;
        QTest::newRow("51285 80, polymer") << 6 << "80" << 3 << "2,0|2,2|2,4|2,5|2,7|2,8|3,0" << 11;
    }
    void designationLists()
    {
        QFETCH(int, standard);
        QFETCH(QString, first);
        QFETCH(int, third);
        QFETCH(QString, items);
        QFETCH(int, sketch);
        const MeshDesignations d = meshDesignations(standard, entryOf(standard, first, third), first, third);
        QCOMPARE(d.items.join(u'|'), items);
        QCOMPARE(d.sketch, sketch);
    }

    void coatings()
    {
        QCOMPARE(meshCoating(0), u"цинком"_s);
        QCOMPARE(meshCoating(2), u"цинком и полимером"_s);
        QCOMPARE(meshCoating(3), u"сплавом цинка с алюминием и мишметаллом и полимером"_s);
        QVERIFY(meshCoating(4).isEmpty());
    }

    // The worked examples; the mass is the area times the kilograms of one
    // square metre, rounded by magnitude.
    void masses_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("mass");
        QTest::newRow("3187 П24") << 0 << "П" << "П24" << -1 << "1" << "3,49";
        QTest::newRow("3187 СД160") << 0 << "СД" << "СД160" << -1 << "2" << "4,1";
        // Half a square metre of С24 weighs 5,61, so one square metre weighs 11,22.
        QTest::newRow("3187 С24 half") << 0 << "С" << "С24" << -1 << "0,5" << "5,61";
        // For 3187-76 the type text takes no part in the key: П together with СД160 still finds
        // СД160's mass.
        QTest::newRow("3187 type text not in the key") << 0 << "П" << "СД160" << -1 << "2" << "4,1";
        QTest::newRow("3306 СР100-10") << 1 << "СР" << "СР100-10" << -1 << "3" << "35,7";
        QTest::newRow("3339 10/2") << 2 << "Л" << "10/2" << -1 << "0,1" << "0,066";
        QTest::newRow("3339 Т-22/2") << 2 << "Т" << "Т-22/2" << -1 << "1" << "6,2";
        QTest::newRow("3826 04/0,25") << 3 << "04" << "0,25" << -1 << "1" << "1,27";
        QTest::newRow("3826 4,5/1,8") << 3 << "4,5" << "1,8" << -1 << "2,5" << "16,7";
        // 1000 m² of 20/2,5 weigh 3520, that is 3,52 per square metre.
        QTest::newRow("3826 20/2,5 whole") << 3 << "20" << "2,5" << -1 << "1000" << "3520";
        QTest::newRow("3826 3,5/0") << 3 << "3,5" << "0" << -1 << "1" << "2,35";
        QTest::newRow("3826 2/1,2") << 3 << "2" << "1,2" << -1 << "1" << "6";
        QTest::newRow("3826 4,0/1") << 3 << "4,0" << "1" << -1 << "1" << "2,59";
        QTest::newRow("3826 5,0/2") << 3 << "5,0" << "2" << -1 << "1" << "7,42";
        QTest::newRow("5336 rhombic 5") << 4 << "5" << "1,2" << 0 << "1" << "4,52";
        QTest::newRow("5336 square 100") << 4 << "100" << "5" << 1 << "10" << "34";
        QTest::newRow("5336 square 15/2") << 4 << "15" << "2" << 1 << "1" << "3,6";
        QTest::newRow("5336 rhombic 20/2") << 4 << "20" << "2" << 0 << "1" << "3";
        // With no shape chosen (-1), 5336-80 looks in the square set.
        QTest::newRow("5336 no shape is square") << 4 << "10" << "1,2" << -1 << "1" << "1,96";
        QTest::newRow("13603 50, any wire") << 5 << "50" << "7" << -1 << "1" << "0,929";
        QTest::newRow("13603 100") << 5 << "100" << "0,6" << -1 << "3" << "0,204";
        QTest::newRow("13603 25/1,3") << 5 << "25" << "1,3" << -1 << "2" << "2,388";
        QTest::newRow("51285 Ц") << 6 << "80" << "2,5" << 0 << "1" << "1,6";
        QTest::newRow("51285 ЦАММ") << 6 << "80" << "2,5" << 1 << "1" << "1,6";
        QTest::newRow("51285 ЦП") << 6 << "80" << "2,5" << 2 << "1" << "1,77";
        QTest::newRow("51285 ЦАММП") << 6 << "80" << "2,5" << 3 << "1" << "1,77";
        QTest::newRow("51285 60/2,0 area 2,5") << 6 << "60" << "2,0" << 0 << "2,5" << "3,05";
        // An area of 0 is accepted and gives "0".
        QTest::newRow("area 0") << 6 << "60" << "2,0" << 0 << "0" << "0";
    }
    void masses()
    {
        QFETCH(int, standard);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, third);
        QFETCH(QString, area);
        QFETCH(QString, mass);
        const MeshesOutcome out = compute(standard, first, second, third, area);
        QCOMPARE(out.failure, MeshesFailure::None);
        // The mass is compared as text, so its rounding and decimal comma are checked as well.
        QCOMPARE(out.mass, mass);
    }

    // Texts that make no key of the standard's set, and areas that give no
    // mass: nothing found before carries over.
    void refusals_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("area");
        QTest::addColumn<MeshesFailure>("failure");
        // "4" does not match "4,0": texts are compared exactly, not as numbers.
        QTest::newRow("3826 4 for 4,0") << 3 << "4" << "1" << -1 << "2" << MeshesFailure::NoKey;
        QTest::newRow("3826 1,0 for 1") << 3 << "4,0" << "1,0" << -1 << "2" << MeshesFailure::NoKey;
        QTest::newRow("3187 П25") << 0 << "П" << "П25" << -1 << "1" << MeshesFailure::NoKey;
        QTest::newRow("51285 2 for 2,0") << 6 << "60" << "2" << 0 << "1" << MeshesFailure::NoKey;
        // A number held only by the rhombic set fails under the square shape.
        QTest::newRow("5336 rhombic-only number as square") << 4 << "5" << "1,2" << 1 << "1" << MeshesFailure::NoKey;
        QTest::newRow("key of another standard") << 5 << "П" << "П24" << -1 << "1" << MeshesFailure::NoKey;
        // An empty first text is refused, even though a wrong type text is accepted in
        // masses_data.
        QTest::newRow("3187 first text cut to nothing") << 0 << ""
                                                        << "П24" << -1 << "1" << MeshesFailure::NoKey;
        QTest::newRow("empty area") << 0 << "П" << "П24" << -1 << "" << MeshesFailure::BadArea;
        QTest::newRow("area no number") << 0 << "П" << "П24" << -1 << "1,2,3" << MeshesFailure::BadArea;
        // A negative area is refused, while zero is accepted.
        QTest::newRow("negative area") << 0 << "П" << "П24" << -1 << "-2" << MeshesFailure::BadArea;
        // A 21-digit area is refused as too large.
        QTest::newRow("area too large") << 0 << "П" << "П24" << -1 << "1" + QString(20, u'0') << MeshesFailure::BadArea;
    }
    void refusals()
    {
        QFETCH(int, standard);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, third);
        QFETCH(QString, area);
        QFETCH(MeshesFailure, failure);
        const MeshesOutcome out = compute(standard, first, second, third, area);
        QCOMPARE(out.failure, failure);
        // A refusal leaves the mass empty, so no mass found earlier carries over.
        QVERIFY(out.mass.isEmpty());
    }
};

LARBEN_TEST_MAIN(MeshesTest)
#include "test_meshes.moc"
