// Renders the scalable icons at the sizes the windows offer the window
// manager, into C++ arrays of premultiplied ARGB pixels, so that the
// program neither reads an SVG nor decodes an image when it starts.
// Usage: tintora_render_icons OUTPUT.cpp SIZES NAME=ICON.svg...
// SIZES is a comma-separated list ("16,24,32").

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first argument, so four means one icon at least. Wrong
    // usage returns 2, a failure during the work 1.
    if (arguments.size() < 4) {
        std::fputs("usage: tintora_render_icons OUTPUT.cpp SIZES NAME=ICON.svg...\n", stderr);
        return 2;
    }
    // Truncated before an icon is read, so a later failure leaves a partial file and only the exit
    // status tells.
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by tintora_render_icons when the program is built.\n"
           "#include \"icons.h\"\n\nnamespace tintora::ui {\nnamespace {\n\n";
    // Table rows are collected while the arrays are written, since the table must follow the
    // arrays it names.
    QStringList entries;
    for (const QString &icon : arguments.mid(3)) {
        const QString name = icon.section(QLatin1Char('='), 0, 0);
        // Everything after the first equals sign is the path, so a path may contain further ones.
        QSvgRenderer renderer(icon.section(QLatin1Char('='), 1));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(icon));
            return 1;
        }
        for (const QString &size : arguments.at(2).split(QLatin1Char(','))) {
            const int pixels = size.toInt();
            // Text that is not a number converts to 0, so an empty item as in "16,,24" also ends
            // here.
            if (pixels <= 0) {
                std::fprintf(stderr, "not a size: %s\n", qPrintable(size));
                return 1;
            }
            QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels, and the icon need not cover them all.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            // The running count keeps names unique: two icons at 16 and 24 give k0_16, k1_24,
            // k2_16 and k3_24.
            const QString array = QStringLiteral("k%1_%2").arg(entries.size()).arg(pixels);
            out << "alignas(4) constexpr quint32 " << array << "[] = {";
            for (int y = 0; y < pixels; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < pixels; ++x)
                    out << ((x % 8) == 0 ? "\n    " : " ") << "0x"
                        << QStringLiteral("%1").arg(line[x], 8, 16, QLatin1Char('0')) << "u,";
            }
            out << "\n};\n";
            entries << QStringLiteral("    {\"%1\", %2, %3},\n").arg(name).arg(pixels).arg(array);
        }
    }
    out << "\n} // namespace\n\nconst RenderedIcon kRenderedIcons[] = {\n"
        << entries.join(QString())
        << "};\nconst std::size_t kRenderedIconCount = " << entries.size()
        << ";\n\n} // namespace tintora::ui\n";
    // The stream buffers its text, so a write error may show in the file only after this.
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
