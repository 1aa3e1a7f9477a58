#include "valuedialog.h"

#include "bandtables.h"
#include "spokentext.h"
#include "theme.h"
#include "translatedtext.h"
#include "valuecolours.h"
#include "valuereader.h"
#include "valuetext.h"
#include "widgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tintora::ui {
namespace {

// How long typing must pause before the value is judged aloud.
constexpr int kTypingPauseMs = 400;

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ValueDialog::ValueDialog(ResistorType type, Lists lists, std::string decimalSeparator,
                         QWidget *parent)
    : QDialog(parent), m_type(type), m_separator(std::move(decimalSeparator))
{
    // A dialog of the main window with a title bar and a close box, and no
    // maximise: a window manager that reads the Motif hints (Openbox) would
    // otherwise offer it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Colours for a value"));
    setFont(uiFont(FontRole::Regular));

    m_value = new QLineEdit(this);
    // Examples of the notation the value is read in, the same in every
    // language: nothing to translate.
    m_value->setPlaceholderText(QStringLiteral("4k7, 4") + fromView(m_separator) +
                                QStringLiteral("7k, 470R"));

    // The tolerance colours of this type's list, as "Gold, 5 %": found by
    // their first letter, and heard without brackets.
    m_tolerance = new QComboBox(this);
    // Editable but read-only, as the band lists are: a screen reader then
    // hears its value, and each arrow key's change of it.
    m_tolerance->setEditable(true);
    m_tolerance->setLineEdit(new EditField(m_tolerance));
    m_tolerance->lineEdit()->setReadOnly(true);
    const auto texts = listTexts(BandKind::Tolerance, lists);
    for (int i = 1; i < static_cast<int>(texts.size()); ++i) {
        const auto entry = lookup(BandKind::Tolerance, Palette::Standard, i, lists);
        const auto percent =
            entry && entry->value ? toleranceText(*entry->value, m_separator) : std::nullopt;
        m_tolerance->addItem(
            //: A tolerance list entry: the colour and its tolerance in per cent.
            tr("%1, %2 %")
                .arg(translatedText(listTextMessage(entry->text)),
                     QString::fromStdString(percent.value_or("?"))),
            i);
        if (entry->text == "Gold")
            m_tolerance->setCurrentIndex(m_tolerance->count() - 1);
    }

    // The list keeps its name whatever its edit field shows.
    m_tolerance->setAccessibleName(tr("Tolerance"));
    m_tolerance->lineEdit()->setAccessibleName(m_tolerance->accessibleName());
    m_tolerance->installEventFilter(this);
    m_value->installEventFilter(this);

    m_reason = new QLabel(this);
    m_reason->setWordWrap(true);
    m_reason->setMinimumWidth(px(4500));

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *form = new QFormLayout(this);
    // The size its contents need, which the user cannot change: with the
    // minimum and maximum sizes equal, no window manager offers to
    // maximise or resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
    auto *valueLabel = new QLabel(tr("&Value:"), this);
    valueLabel->setBuddy(m_value);
    auto *toleranceLabel = new QLabel(tr("&Tolerance:"), this);
    toleranceLabel->setBuddy(m_tolerance);
    // Heard without the colon, which speech would spell out.
    valueLabel->setAccessibleName(tr("Value"));
    toleranceLabel->setAccessibleName(m_tolerance->accessibleName());
    form->addRow(new QLabel(
        //: %1 is the resistor type, "carbon film" or "metal film".
        tr("The colours of a %1 resistor for a value.").arg(translatedText(typeName(type))), this));
    form->addRow(valueLabel, m_value);
    form->addRow(QString(), m_reason);
    form->addRow(toleranceLabel, m_tolerance);
    form->addRow(m_buttons);

    // Told once the typing pauses, when the text is readable.
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kTypingPauseMs);
    connect(m_pause, &QTimer::timeout, this, [this] {
        if (!m_value->text().trimmed().isEmpty())
            emit toTell(stateSentence());
    });
    connect(m_value, &QLineEdit::textChanged, this, [this] {
        update();
        m_pause->start();
    });
    connect(m_tolerance, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    update();
}

void ValueDialog::update()
{
    const std::string text = m_value->text().toStdString();
    QString reason;
    m_bands.clear();
    m_ohms.reset();
    if (!m_value->text().trimmed().isEmpty()) {
        const ValueReading reading = readValue(text, m_separator);
        if (!reading.ohms) {
            reason = translatedText(reading.reason);
        } else {
            const ValueColours colours = valueColours(
                m_type, *reading.ohms, m_tolerance->currentData().toInt(), m_separator);
            if (colours.shown()) {
                m_bands = colours.indexes;
                m_ohms = reading.ohms;
                m_unit = naturalUnit(*reading.ohms);
            } else {
                reason = translatedText(colours.reason);
            }
        }
    }
    if (!reason.isEmpty())
        //: Why a value has no colours, as a sentence.
        reason = tr("%1.").arg(reason);
    m_reason->setText(reason);
    m_reasonText = reason;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_bands.empty());
    // Heard with the field, as it is now.
    m_value->setAccessibleDescription(m_value->text().trimmed().isEmpty() ? QString()
                                                                          : stateSentence());
}

QString ValueDialog::stateSentence() const
{
    if (m_value->text().trimmed().isEmpty())
        return tr("Type a value. OK unavailable.");
    if (!m_bands.empty())
        return tr("Valid, OK available.");
    //: %1 says why the value has no colours.
    return tr("%1 OK unavailable.")
        .arg(QString::fromStdString(spokenLine(m_reasonText.toStdString(), translatedUtf8)));
}

QString ValueDialog::coloursSpoken() const
{
    if (m_bands.empty() || !m_ohms)
        return {};
    QString spoken;
    for (const ResistorType type : {ResistorType::CarbonFilm, ResistorType::MetalFilm}) {
        const ValueColours colours =
            valueColours(type, *m_ohms, m_tolerance->currentData().toInt(), m_separator);
        QString words;
        if (colours.shown()) {
            const auto kinds = bandKinds(type);
            for (std::size_t band = 0; band < colours.indexes.size(); ++band) {
                const auto entry = lookup(kinds[band], Palette::Standard, colours.indexes[band],
                                          Lists::AllTolerances);
                const QString colour =
                    entry ? translatedText(listTextMessage(entry->text)) : QStringLiteral("?");
                //: A list of band colours: those so far, then the next one.
                words = words.isEmpty() ? colour : tr("%1, %2").arg(words, colour);
            }
        } else {
            words = translatedText(colours.reason);
        }
        // "Carbon film", "Metal film".
        QString name = translatedText(typeName(type));
        name[0] = name[0].toUpper();
        spoken += (spoken.isEmpty() ? QString() : QStringLiteral(" ")) +
                  //: A resistor type ("Carbon film") and its band colours, or why
                  //: it has none.
                  tr("%1 %2.").arg(name, words);
    }
    return spoken;
}

void ValueDialog::keyPressEvent(QKeyEvent *event)
{
    // Return on a value that cannot be shown says why again, instead of
    // nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_bands.empty()) {
        emit toTell(stateSentence());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ValueDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_value && openedEditMenuOnShiftF10(m_value, event))
        return true;
    // A letter in the tolerance list picks the next colour it begins.
    if (watched == m_tolerance && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        if (typed.size() == 1 && typed.at(0).isLetter() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            pickToleranceStartingWith(typed.at(0));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ValueDialog::pickToleranceStartingWith(QChar letter)
{
    const int count = m_tolerance->count();
    for (int step = 1; step <= count; ++step) {
        const int i = (m_tolerance->currentIndex() + step) % count;
        if (m_tolerance->itemText(i).startsWith(letter, Qt::CaseInsensitive)) {
            m_tolerance->setCurrentIndex(i);
            // A reader takes the change for the letter's echo.
            emit toTell(m_tolerance->itemText(i));
            return;
        }
    }
}

} // namespace tintora::ui
