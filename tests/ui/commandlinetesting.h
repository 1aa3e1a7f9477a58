#pragma once

// Running the command line in the test's own process, with its standard
// output and error caught, so that a test can install translators first.

#include "commandline.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace tintora::ui::testing {

struct Answer {
    std::optional<int> status;
    QString out;
    QString err;
};

namespace detail {

inline QString caught(int stream, QTemporaryFile &file, int saved)
{
    std::fflush(stream == 1 ? stdout : stderr);
    ::dup2(saved, stream);
    ::close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

} // namespace detail

// What handleCommandLine answers to these arguments, given after the
// program's name.
inline Answer answerTo(const QStringList &arguments)
{
    QTemporaryFile out;
    QTemporaryFile err;
    if (!out.open() || !err.open())
        return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(1);
    const int savedErr = ::dup(2);
    ::dup2(out.handle(), 1);
    ::dup2(err.handle(), 2);
    const auto status = handleCommandLine(QStringList{QStringLiteral("tintora")} + arguments);
    Answer answer{status, {}, {}};
    answer.out = detail::caught(1, out, savedOut);
    answer.err = detail::caught(2, err, savedErr);
    return answer;
}

} // namespace tintora::ui::testing
