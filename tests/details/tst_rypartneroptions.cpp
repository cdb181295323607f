/*
 * Checks the partner options form as it is constructed and again after its fields are filled, and
 * checks that the plain options widget has no content. The form's information grid is turned into
 * one string per row, so a single list comparison covers texts, label buddies and alignment. Lists
 * of the application's widgets taken before and after filling reveal any widget left behind.
 */
#include <QtTest>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "RYPartnerOptionsBasic.h"
#include "RYPartnerOptionsWidget.h"
#include "WindowTestMain.h"

namespace
{
// The label and edit texts of the information grid, one "label|edit" per row, and whether each label names
// the edit beside it.
QStringList informationRows(QGroupBox *information)
{
    auto *grid = qobject_cast<QGridLayout *>(information->layout());
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // itemAtPosition returns null for an empty cell, so both items are tested before use.
        QLayoutItem *labelItem = grid->itemAtPosition(row, 0);
        QLayoutItem *editItem = grid->itemAtPosition(row, 1);
        auto *label = labelItem ? qobject_cast<QLabel *>(labelItem->widget()) : nullptr;
        auto *edit = editItem ? qobject_cast<QLineEdit *>(editItem->widget()) : nullptr;
        if (!label || !edit) {
            // A placeholder keeps one entry per grid row, so later rows stay at their own index.
            rows << QStringLiteral("<missing>");
            continue;
        }
        // The comparison is exact: an item that also carries a vertical alignment flag counts as
        // not left.
        const bool left = labelItem->alignment() == Qt::AlignLeft && editItem->alignment() == Qt::AlignLeft;
        // A sound row reads "Name:|"; a suffix is added only for a wrong buddy or alignment, which
        // makes the comparison fail and names the reason.
        rows << label->text() + QLatin1Char('|') + edit->text() + (label->buddy() == edit ? "" : " no buddy") +
                    (left ? "" : " not left");
    }
    return rows;
}

// The test's own parent widget is in this list too, so callers compare two snapshots and expect no
// fixed content.
QList<QWidget *> topLevelWidgets()
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!widget->parentWidget())
            found << widget;
    }
    return found;
}
} // namespace

class TestRYPartnerOptions : public QObject
{
    Q_OBJECT

private slots:
    void basicFormLayout();
    void fillingTheFieldsLeavesNoWidgetWithoutOwner();
    void fillingTheFieldsKeepsTheFirstLabelText();
    void optionsWidgetIsEmpty();
};

void TestRYPartnerOptions::basicFormLayout()
{
    QWidget parent;
    // The parent on the stack owns the form and deletes it, so the tests need no delete.
    auto *form = new RYPartnerOptionsBasic(&parent);
    QCOMPARE(form->parentWidget(), &parent);
    QCOMPARE(form->windowType(), Qt::Widget);
    // No meta-object of its own: it has no signals or slots.
    QCOMPARE(form->metaObject(), &QWidget::staticMetaObject);

    auto *main = qobject_cast<QVBoxLayout *>(form->layout());
    QVERIFY(main);
    QCOMPARE(main->count(), 2);
    auto *connection = qobject_cast<QGroupBox *>(main->itemAt(0)->widget());
    auto *information = qobject_cast<QGroupBox *>(main->itemAt(1)->widget());
    QVERIFY(connection && information);
    QCOMPARE(connection->title(), QStringLiteral("Connection"));
    QCOMPARE(information->title(), QStringLiteral("Information"));
    QVERIFY(qobject_cast<QGridLayout *>(connection->layout()));
    QCOMPARE(connection->layout()->count(), 0);
    // Nine rows: two with a label text, seven with both texts empty but label and edit present.
    QCOMPARE(informationRows(information),
             QStringList({"Name:|", "Custom Field 1:|", "|", "|", "|", "|", "|", "|", "|"}));
    QCOMPARE(form->findChildren<QLineEdit *>().size(), 9);
    QCOMPARE(form->findChildren<QLabel *>().size(), 9);
}

void TestRYPartnerOptions::fillingTheFieldsLeavesNoWidgetWithoutOwner()
{
    QWidget parent;
    auto *form = new RYPartnerOptionsBasic(&parent);
    const QList<QWidget *> before = topLevelWidgets();
    const int widgets = QApplication::allWidgets().size();
    // Filling twice also catches widgets that would pile up on each call. Ones without a parent
    // would change the top-level list, ones with a parent the total.
    form->fillFields();
    form->fillFields();
    QCOMPARE(topLevelWidgets(), before);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    auto *information = qobject_cast<QGroupBox *>(form->layout()->itemAt(1)->widget());
    // A null selection must leave all nine rows in place.
    form->selectedObjChanged(nullptr);
    QCOMPARE(informationRows(information).size(), 9);
}

void TestRYPartnerOptions::fillingTheFieldsKeepsTheFirstLabelText()
{
    QWidget parent;
    auto *form = new RYPartnerOptionsBasic(&parent);
    auto *information = qobject_cast<QGroupBox *>(form->layout()->itemAt(1)->widget());
    // Taken before filling, so the comparison shows that fillFields changes no row.
    const QStringList constructed = informationRows(information);
    form->fillFields();
    QCOMPARE(informationRows(information), constructed);
    QCOMPARE(informationRows(information).at(1), QStringLiteral("Custom Field 1:|"));
}

void TestRYPartnerOptions::optionsWidgetIsEmpty()
{
    QWidget parent;
    auto *widget = new RYPartnerOptionsWidget(&parent);
    QCOMPARE(widget->parentWidget(), &parent);
    // children() lists every kind of QObject, so this rules out layouts and helper objects as well
    // as child widgets.
    QVERIFY(widget->children().isEmpty());
    QVERIFY(!widget->layout());
    QCOMPARE(widget->metaObject(), &QWidget::staticMetaObject);
}

RYM_WINDOW_TEST_MAIN(TestRYPartnerOptions)
#include "tst_rypartneroptions.moc"
