#pragma once

// "Colours for a value": the user types a resistance as engineers write it
// and picks a tolerance; the dialog finds the bands of the type on show,
// or says in one sentence why that type cannot show the value.

#include "bandcode.h"
#include "resistance.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTimer;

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

    // The colours the value takes on each type, for a screen reader to
    // hear before the results: "Carbon film Yellow, Violet, Brown, Gold.
    // Metal film Yellow, Violet, Black, Black, Gold." A type that cannot
    // show it says why. Empty while the value cannot be shown.
    QString coloursSpoken() const;

signals:
    // A sentence for a screen reader to tell without moving the focus:
    // whether the value can be shown ("Valid, OK available." or the reason
    // and "OK unavailable."), once the typing pauses and again on Return;
    // the tolerance a letter picked. Told from outside the dialog, which a
    // reader would otherwise read again in full before it.
    void toTell(const QString &sentence);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    QString stateSentence() const;
    void pickToleranceStartingWith(QChar letter);

    ResistorType m_type;
    std::string m_separator;
    QLineEdit *m_value = nullptr;
    QComboBox *m_tolerance = nullptr;
    QLabel *m_reason = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QString m_reasonText;
    QTimer *m_pause = nullptr;
    std::optional<double> m_ohms;
    std::vector<int> m_bands;
    Unit m_unit = Unit::Ohms;
};

} // namespace tintora::ui
