// The value reader under any text, and what a type makes of whatever it
// accepts. The reader never fails: it gives a value of zero or more ohms,
// or a reason. An accepted value reads back from its own short text. Each
// type either gives a reason or shows the value with real list colours, no
// leading Black and the tolerance asked for, and those bands, decoded as
// the Resistance command decodes them, give back exactly the value: its
// decimal digits, in ohms and in the unit it reads from 1 to 999. The note
// for those bands has both of its lines.
//
// The first byte picks the decimal separator (its value modulo 3: ".",
// "," or the Arabic one) and the tolerance band (divided by 3, modulo 4);
// the rest is the text.

#include "bandcode.h"
#include "decimalvalue.h"
#include "readingnote.h"
#include "resistance.h"
#include "valuecolours.h"
#include "valuereader.h"
#include "valuetext.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tintora;

namespace {

[[noreturn]] void fail(std::string_view text, const std::string &why)
{
    std::fprintf(stderr, "\"%.*s\": %s\n", static_cast<int>(text.size()), text.data(), why.c_str());
    std::abort();
}

void checkShown(ResistorType type, const ValueColours &colours, double ohms, int tolerance,
                std::string_view separator, std::string_view text)
{
    const std::string name = typeName(type).english();
    if (!colours.reason.empty() || !bandTexts(type, colours.indexes))
        fail(text, name + ": bands with a reason, or not a code of the type");
    if (colours.indexes.front() == 1)
        fail(text, name + ": a leading Black");
    if (colours.indexes.back() != tolerance)
        fail(text, name + ": not the tolerance asked for");
    // The value as it was judged, and the same decimal in its unit.
    const DecimalValue value = *decimalValue(ohms);
    if (decimalValue(*codeNominal(type, colours.indexes, 1)) != value)
        fail(text, name + ": the bands decode to another value in ohms");
    const double divisor = unitDivisor(naturalUnit(ohms));
    const DecimalValue inUnit{value.significand, value.exponent - decimalValue(divisor)->exponent};
    if (decimalValue(*codeNominal(type, colours.indexes, divisor)) != inUnit)
        fail(text, name + ": the bands decode to another value in its unit");
    const ReadingNote note = readingNote(type, colours.indexes, separator);
    if (note.standard.empty() || note.otherEnd.empty())
        fail(text, name + ": a line of the note is missing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    constexpr std::array<std::string_view, 3> kSeparators{".", ",", "\xD9\xAB"};
    const std::string_view separator = kSeparators[data[0] % 3];
    // Any entry of the longer tolerance list.
    const int tolerance = data[0] / 3 % 9 + 1;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    const ValueReading reading = readValue(text, separator);
    if (!reading.ohms) {
        if (reading.reason.empty())
            fail(text, "refused without a reason");
        return 0;
    }
    const double ohms = *reading.ohms;
    if (!reading.reason.empty() || !(ohms >= 0) || std::isinf(ohms))
        fail(text, "accepted with a reason, or as no number of ohms");
    const std::string again = shortText(ohms, separator);
    const ValueReading back = readValue(again, separator);
    if (!back.ohms || decimalValue(*back.ohms) != decimalValue(ohms))
        fail(text, "its short text \"" + again + "\" reads as another value");

    for (ResistorType type : {ResistorType::CarbonFilm, ResistorType::MetalFilm}) {
        const ValueColours colours = valueColours(type, ohms, tolerance, separator);
        if (colours.shown())
            checkShown(type, colours, ohms, tolerance, separator, text);
        else if (colours.reason.empty())
            fail(text, typeName(type).english() + ": neither bands nor a reason");
    }
    // The whole code, as the command line asks it: the bands read back as
    // the value, or there is a reason.
    for (int count : {4, 5}) {
        const CodeColours code = codeColours(ohms, count, Colour::Brown, separator);
        if (code.bands.empty() == code.reason.empty())
            fail(text, std::to_string(count) + " bands: both or neither of bands and a reason");
        if (!code.bands.empty() && readCode(code.bands)->ohms != decimalValue(ohms))
            fail(text, std::to_string(count) + " bands: they read as another value");
    }
    return 0;
}
