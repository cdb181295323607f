#include "OptionsTab.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"

namespace
{

const QString kEditMark = QStringLiteral("*");

// Names may hold markup or be very long: they are shown as they are and never widen the pane.
QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

OptionsTab::OptionsTab(QWidget *parent)
    : QWidget(parent)
{
    // This is the program's first database access while the main window builds its form: it opens
    // the database, whose settings the first start may just have chosen.
    readOnly = AppSettings::getIsReadOnlyMode();
    buildForm();
    fillControls();
}

bool OptionsTab::canRefresh() const
{
    return !pendingEdits;
}

void OptionsTab::StoreFromAnywhere()
{
    storeObject();
}

bool OptionsTab::store()
{
    // The pane shows its record read-only in this build; there is nothing of its own to write.
    pendingEdits = false;
    return true;
}

RYTreeWidgetItem *OptionsTab::shownItem() const
{
    return shownNode;
}

QTabWidget *OptionsTab::tabs() const
{
    return tabWidget;
}

void OptionsTab::storeObject()
{
    if (pendingEdits)
        store();
    removeEditMarks();
}

void OptionsTab::selectedItemChanged(RYTreeWidgetItem *item)
{
    // Edits of the node shown so far are stored first; when they cannot be, that node stays shown.
    if (pendingEdits && !store())
        return;
    removeEditMarks();
    shownNode = item;
    fillControls();
}

void OptionsTab::storeRequest()
{
    if (readOnly)
        return;
    pendingEdits = true;
    const int index = tabWidget->currentIndex();
    if (!tabWidget->tabText(index).contains(kEditMark)) {
        tabWidget->setTabText(index, tabWidget->tabText(index) + kEditMark);
        DBObjectManager::current()->TabEditing(DBObjectManager::TabLocked);
        DBObjectManager::current()->setTabObj(this);
    }
}

void OptionsTab::currentTabChanged(int)
{
    DBObjectManager *manager = DBObjectManager::current();
    if (!manager->wasTabEditing())
        return;
    if (auto *pane = qobject_cast<OptionsTab *>(manager->getTabObj()))
        pane->StoreFromAnywhere();
    manager->TabEditing(DBObjectManager::TabUnlocked);
}

void OptionsTab::buildForm()
{
    setObjectName(QStringLiteral("optionsWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 10);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    auto *page = new QWidget(tabWidget);
    auto *form = new QFormLayout(page);
    kindLabel = valueLabel(page);
    kindLabel->setObjectName(QStringLiteral("kindLabel"));
    QFont heading = kindLabel->font();
    heading.setBold(true);
    kindLabel->setFont(heading);
    nameLabel = valueLabel(page);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    addressLabel = valueLabel(page);
    addressLabel->setObjectName(QStringLiteral("addressLabel"));
    form->addRow(kindLabel);
    form->addRow(tr("Name:"), nameLabel);
    form->addRow(tr("Relaymo ID:"), addressLabel);
    tabWidget->addTab(page, tr("Partner"));
    layout->addWidget(tabWidget);

    connect(tabWidget, &QTabWidget::currentChanged, this, &OptionsTab::currentTabChanged);
}

void OptionsTab::fillControls()
{
    QString kind = tr("Nothing selected");
    QString name;
    QString address;
    if (shownNode) {
        name = shownNode->text(0);
        if (auto *partner = qobject_cast<Partner *>(shownNode->getDBObject())) {
            kind = tr("Partner");
            name = partner->Name;
            if (partner->addressRecord)
                address = partner->addressRecord->Address;
        } else if (auto *group = qobject_cast<PartnerGroup *>(shownNode->getDBObject())) {
            kind = tr("Group");
            name = group->Name;
        } else if (shownNode->nodeType == RYTreeWidgetItem::UnknownPartnerNode) {
            kind = tr("Partners without name and group");
        } else {
            kind = tr("All partners");
        }
    }
    kindLabel->setText(kind);
    nameLabel->setText(name);
    addressLabel->setText(address);
}

void OptionsTab::removeEditMarks()
{
    for (int i = 0; i < tabWidget->count(); ++i) {
        QString title = tabWidget->tabText(i);
        if (title.endsWith(kEditMark)) {
            title.chop(kEditMark.size());
            tabWidget->setTabText(i, title);
        }
    }
}
