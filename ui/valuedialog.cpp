/*
 * Builds the dialog that turns a typed resistance and a chosen tolerance into band colours. The
 * constructor fills the tolerance list, lays out the rows and connects both inputs to update(),
 * which reads the text, looks for colours and leaves either the bands or a reason. OK is enabled
 * only while there are bands, so a caller that sees the dialog accepted can read bands() and
 * unit().
 */
#include "valuedialog.h"

#include "bandtables.h"
#include "theme.h"
#include "valuecolours.h"
#include "valuereader.h"
#include "valuetext.h"
#include "widgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tintora::ui {
namespace {

QString fromView(std::string_view text)
{
    // The length is passed along because a string view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ValueDialog::ValueDialog(ResistorType type, Lists lists, std::string decimalSeparator,
                         QWidget *parent)
    : QDialog(parent), m_type(type), m_separator(std::move(decimalSeparator))
{
    setWindowTitle(QStringLiteral("Colours for a value"));
    setFont(uiFont(FontRole::Regular));

    m_value = new QLineEdit(this);
    // With a comma as separator this reads "4k7, 4,7k, 470R".
    m_value->setPlaceholderText(QStringLiteral("4k7, 4") + fromView(m_separator) +
                                QStringLiteral("7k, 470R"));

    // The tolerance colours of this type's list, as "5 % (Gold)".
    m_tolerance = new QComboBox(this);
    // Editable but read-only, as the band lists are: a screen reader then
    // hears its value, and each arrow key's change of it.
    m_tolerance->setEditable(true);
    m_tolerance->setLineEdit(new EditField(m_tolerance));
    m_tolerance->lineEdit()->setReadOnly(true);
    const auto texts = listTexts(BandKind::Tolerance, lists);
    // Entry 0 of the list is not offered, so a row number is one less than its list index: the
    // entry with index 3 stands in row 2. The index therefore travels as the item's data, and
    // update() reads that, not the row.
    for (int i = 1; i < static_cast<int>(texts.size()); ++i) {
        const auto entry = lookup(BandKind::Tolerance, Palette::Standard, i, lists);
        const auto percent =
            entry && entry->value ? toleranceText(*entry->value, m_separator) : std::nullopt;
        m_tolerance->addItem(
            QStringLiteral("%1 % (%2)")
                .arg(QString::fromStdString(percent.value_or("?")), fromView(entry->text)),
            i);
        if (entry->text == "Gold")
            m_tolerance->setCurrentIndex(m_tolerance->count() - 1);
    }

    m_reason = new QLabel(this);
    m_reason->setWordWrap(true);
    m_reason->setMinimumWidth(px(4500));

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *form = new QFormLayout(this);
    auto *valueLabel = new QLabel(QStringLiteral("&Value:"), this);
    valueLabel->setBuddy(m_value);
    auto *toleranceLabel = new QLabel(QStringLiteral("&Tolerance:"), this);
    toleranceLabel->setBuddy(m_tolerance);
    form->addRow(new QLabel(
        QStringLiteral("The colours of a %1 resistor for a value.").arg(fromView(typeName(type))),
        this));
    form->addRow(valueLabel, m_value);
    form->addRow(QString(), m_reason);
    form->addRow(toleranceLabel, m_tolerance);
    form->addRow(m_buttons);

    // Connected only after the list is filled, so that adding rows and choosing Gold do not run
    // update() before the label and buttons exist. The call below sets the first state: no text,
    // no reason, OK disabled.
    connect(m_value, &QLineEdit::textChanged, this, [this] { update(); });
    connect(m_tolerance, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    update();
}

// Hides QWidget::update(), so a plain update() in this class checks the input and does not ask for
// a repaint.
void ValueDialog::update()
{
    const std::string text = m_value->text().toStdString();
    QString reason;
    // Cleared first, so that blank text and both kinds of refusal end with OK disabled. The unit
    // is not reset and counts only while there are bands.
    m_bands.clear();
    if (!m_value->text().trimmed().isEmpty()) {
        const ValueReading reading = readValue(text, m_separator);
        if (!reading.ohms) {
            reason = QString::fromStdString(reading.reason);
        } else {
            const ValueColours colours = valueColours(
                m_type, *reading.ohms, m_tolerance->currentData().toInt(), m_separator);
            if (colours.shown()) {
                m_bands = colours.indexes;
                m_unit = naturalUnit(*reading.ohms);
            } else {
                reason = QString::fromStdString(colours.reason);
            }
        }
    }
    if (!reason.isEmpty())
        reason += QLatin1Char('.');
    m_reason->setText(reason);
    // The reason is heard with the field, and told as it appears or
    // changes, without moving the focus.
    m_value->setAccessibleDescription(reason);
    if (!reason.isEmpty() && reason != m_lastReason)
        emit reasonToTell(reason);
    // An empty reason is remembered too: a refusal that comes back after a good value is told
    // again, while one that stays the same from keystroke to keystroke is told once.
    m_lastReason = reason;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_bands.empty());
}

} // namespace tintora::ui
