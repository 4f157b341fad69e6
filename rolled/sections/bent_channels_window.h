#pragma once
// The bent channels window: equal- and unequal-flange channels of two steel
// classes; the chosen size row's dimensions on a sketch, the section's area,
// and the mass of pieces of a length or the length of pieces of a mass.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма25;
}
enum class BentChannelList;

class Форма25 : public QWidget {
public:
    Форма25();
    ~Форма25() override;

    // Each refills the size list with its rows and chooses the first one.
    void Г1();
    void Г2();
    void Г3();
    void Г4();

private:
    void connectControls();
    void load();
    void fillSizes(BentChannelList list);
    void Raschet();
    void chooseMode();
    void chooseEqualFlange();
    void chooseUnequalFlange();
    void chooseSteel();

    std::unique_ptr<Ui::Форма25> m_ui;
};
