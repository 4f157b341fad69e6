#pragma once
// Memory 2 of the main window: its entries can be dragged, with the
// document picture, onto register X, and only there.
#include <QListWidget>
#include <QPixmap>

class MemoryList : public QListWidget {
public:
    explicit MemoryList(QWidget* parent = nullptr);

    // The format only entries of this list carry.
    static QString entryFormat();

    QPixmap dragPicture;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void startDrag(Qt::DropActions) override;
};
