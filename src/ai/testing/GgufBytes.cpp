#include "ai/testing/GgufBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaro::testing {

namespace {

template <typename T>
void append(QByteArray& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void appendString(QByteArray& out, const QByteArray& text)
{
    append<std::uint64_t>(out, static_cast<std::uint64_t>(text.size()));
    out.append(text);
}

constexpr std::uint32_t kStringType = 8;
constexpr std::uint32_t kArrayType = 9;
constexpr std::uint64_t kAlignment = 32;

} // namespace

QByteArray GgufBytes::bytes() const
{
    QByteArray out = magic;
    append(out, version);
    append<std::uint64_t>(out, 1); // tensors
    const std::uint64_t values = architecture.isEmpty() ? 2 : 3;
    append<std::uint64_t>(out, declaredValueCount ? declaredValueCount : values);
    if (!architecture.isEmpty()) {
        appendString(out, "general.architecture");
        append(out, kStringType);
        appendString(out, architecture);
    }
    appendString(out, "general.name");
    append(out, kStringType);
    appendString(out, "tiny test model");
    // An array of strings, as a vocabulary is stored.
    appendString(out, "tokenizer.ggml.tokens");
    append(out, kArrayType);
    append(out, kStringType);
    append<std::uint64_t>(out, 3);
    for (const char* token : {"{", "}", "\""})
        appendString(out, token);

    appendString(out, "weights");
    append<std::uint32_t>(out, 1); // dimensions
    append<std::uint64_t>(out, tensorElements);
    append(out, tensorType);
    append<std::uint64_t>(out, 0); // offset in the data section
    while (out.size() % kAlignment != 0)
        out.append('\0');
    const std::int64_t dataBytes = static_cast<std::int64_t>(tensorElements * sizeof(float)) + dataAdjustment;
    out.append(QByteArray(std::max<std::int64_t>(dataBytes, 0), '\x3f'));
    return out;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace tessaro::testing
