#pragma once

#include <array>

#include <QWidget>

class DBObjectBase;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// A form laid out for a partner's name and its eight custom fields, bound to no record. The partner editor
// of the detail pane does the editing; this form is kept for a layout with a separate connection box.
class RYPartnerOptionsBasic : public QWidget
{
public:
    explicit RYPartnerOptionsBasic(QWidget *parent = nullptr);

    // Puts new custom-field labels, with their texts, and empty edits in place of the present ones.
    void fillFields();
    void selectedObjChanged(DBObjectBase *object);

private:
    void initializeComponents();
    // The labels' texts, the same after the construction and after every refill.
    void setFieldLabelTexts();

    QVBoxLayout *mainLayout = nullptr;
    QGridLayout *connectionLayout = nullptr;
    QGridLayout *informationLayout = nullptr;
    QGroupBox *connectionGroup = nullptr;
    QGroupBox *informationGroup = nullptr;
    QLabel *nameLabel = nullptr;
    std::array<QLabel *, 8> fieldLabels{};
    QLineEdit *nameEdit = nullptr;
    std::array<QLineEdit *, 8> fieldEdits{};
};
