#pragma once

// "Colours for a value": the user types a resistance as engineers write it
// and picks a tolerance; the dialog finds the bands of the type on show,
// or says in one sentence why that type cannot show the value.

#include "bandcode.h"
#include "resistance.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tintora::ui {

class ValueDialog final : public QDialog {
    Q_OBJECT
public:
    // Offers the tolerances of the lists on show.
    ValueDialog(ResistorType type, Lists lists, std::string decimalSeparator,
                QWidget *parent = nullptr);

    QLineEdit *valueField() const { return m_value; }
    QComboBox *toleranceList() const { return m_tolerance; }
    QLabel *reasonLine() const { return m_reason; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    // What OK takes: the list index of each band, first band first, and
    // the unit in which the value reads from 1 to 999. Empty while the
    // value cannot be shown.
    const std::vector<int> &bands() const { return m_bands; }
    Unit unit() const { return m_unit; }

signals:
    // A new reason why the value cannot be shown, for a screen reader to
    // tell without moving the focus. Told from outside the dialog, which a
    // reader would otherwise read again in full before it.
    void reasonToTell(const QString &reason);

private:
    void update();

    ResistorType m_type;
    std::string m_separator;
    QLineEdit *m_value = nullptr;
    QComboBox *m_tolerance = nullptr;
    QLabel *m_reason = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QString m_lastReason;
    std::vector<int> m_bands;
    Unit m_unit = Unit::Ohms;
};

} // namespace tintora::ui
