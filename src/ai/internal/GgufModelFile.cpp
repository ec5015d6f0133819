#include "ai/internal/GgufModelFile.h"

#include "ai/internal/LlamaArchitectures.h"

#include <ggml.h>

#include <QFile>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// The value types of GGUF metadata, as the format numbers them.
enum GgufType : std::uint32_t {
    u8 = 0, i8 = 1, u16 = 2, i16 = 3, u32 = 4, i32 = 5, f32 = 6, boolean = 7,
    string = 8, array = 9, u64 = 10, i64 = 11, f64 = 12,
};

constexpr std::uint32_t kMaxDimensions = 4;
constexpr std::uint64_t kDefaultAlignment = 32;

/// Reads little-endian values from the mapped file, failing instead of reading past its end.
class Reader {
public:
    Reader(const uchar* data, std::uint64_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::uint64_t position() const { return m_position; }
    std::uint64_t remaining() const { return m_size - m_position; }

    template <typename T>
    std::optional<T> read()
    {
        if (remaining() < sizeof(T))
            return std::nullopt;
        T value;
        std::memcpy(&value, m_data + m_position, sizeof(T));
        m_position += sizeof(T);
        return value;
    }

    std::optional<QByteArray> readString()
    {
        const auto length = read<std::uint64_t>();
        if (!length || *length > remaining())
            return std::nullopt;
        QByteArray text(reinterpret_cast<const char*>(m_data + m_position), static_cast<qsizetype>(*length));
        m_position += *length;
        return text;
    }

    bool skip(std::uint64_t bytes)
    {
        if (bytes > remaining())
            return false;
        m_position += bytes;
        return true;
    }

private:
    const uchar* m_data;
    std::uint64_t m_size;
    std::uint64_t m_position = 0;
};

/// The size of a fixed-size value type; 0 for strings, arrays and unknown types.
std::uint64_t fixedSize(std::uint32_t type)
{
    switch (type) {
    case u8: case i8: case boolean: return 1;
    case u16: case i16: return 2;
    case u32: case i32: case f32: return 4;
    case u64: case i64: case f64: return 8;
    default: return 0;
    }
}

/// Steps over one value of `type`; arrays hold values of one type, never nested arrays.
bool skipValue(Reader& reader, std::uint32_t type, bool insideArray = false)
{
    if (const std::uint64_t size = fixedSize(type))
        return reader.skip(size);
    if (type == string)
        return reader.readString().has_value();
    if (type != array || insideArray)
        return false;
    const auto elementType = reader.read<std::uint32_t>();
    const auto count = reader.read<std::uint64_t>();
    if (!elementType || !count)
        return false;
    if (const std::uint64_t size = fixedSize(*elementType))
        return *count <= reader.remaining() / size && reader.skip(*count * size);
    // Each string takes at least its eight-byte length, which bounds a forged count.
    if (*elementType != string || *count > reader.remaining() / sizeof(std::uint64_t))
        return false;
    for (std::uint64_t i = 0; i < *count; ++i) {
        if (!reader.readString())
            return false;
    }
    return true;
}

struct TensorInfo {
    QByteArray name;
    std::uint64_t bytes = 0;
    std::uint64_t offset = 0;
};

/// The bytes of a tensor of `type` with these dimensions, or none when the type is unknown or the
/// dimensions do not fit it.
std::optional<std::uint64_t> tensorBytes(std::uint32_t type, const std::vector<std::uint64_t>& dimensions)
{
    if (type >= GGML_TYPE_COUNT)
        return std::nullopt;
    const auto ggmlType = static_cast<ggml_type>(type);
    const std::uint64_t block = ggml_blck_size(ggmlType);
    const std::uint64_t blockBytes = ggml_type_size(ggmlType);
    if (block == 0 || blockBytes == 0 || dimensions.empty() || dimensions.front() % block != 0)
        return std::nullopt;
    std::uint64_t bytes = dimensions.front() / block * blockBytes;
    for (std::size_t i = 1; i < dimensions.size(); ++i) {
        if (dimensions[i] != 0 && bytes > std::numeric_limits<std::uint64_t>::max() / dimensions[i])
            return std::nullopt;
        bytes *= dimensions[i];
    }
    return bytes;
}

std::expected<QString, QString> checkMapped(const uchar* data, std::uint64_t size)
{
    Reader reader(data, size);
    const auto magic = reader.read<std::uint32_t>();
    if (!magic || std::memcmp(data, "GGUF", 4) != 0)
        return std::unexpected(u"no es un archivo GGUF"_s);
    const auto version = reader.read<std::uint32_t>();
    // Version 1 counted with 32 bits and is no longer read by llama.cpp.
    if (!version || *version < 2 || *version > 3)
        return std::unexpected(u"versión de GGUF %1 no admitida"_s.arg(version.value_or(0)));
    const auto tensorCount = reader.read<std::uint64_t>();
    const auto valueCount = reader.read<std::uint64_t>();
    if (!tensorCount || !valueCount)
        return std::unexpected(u"cabecera incompleta"_s);

    QString architecture;
    std::uint64_t alignment = kDefaultAlignment;
    for (std::uint64_t i = 0; i < *valueCount; ++i) {
        const auto key = reader.readString();
        const auto type = reader.read<std::uint32_t>();
        if (!key || !type)
            return std::unexpected(u"metadatos incompletos"_s);
        if (*key == "general.architecture" && *type == string) {
            const auto name = reader.readString();
            if (!name)
                return std::unexpected(u"metadatos incompletos"_s);
            architecture = QString::fromUtf8(*name);
        } else if (*key == "general.alignment" && *type == u32) {
            alignment = reader.read<std::uint32_t>().value_or(0);
            if (alignment == 0 || (alignment & (alignment - 1)) != 0)
                return std::unexpected(u"alineación %1 no válida"_s.arg(alignment));
        } else if (!skipValue(reader, *type)) {
            return std::unexpected(u"metadato «%1» ilegible"_s.arg(QString::fromUtf8(*key)));
        }
    }
    if (architecture.isEmpty())
        return std::unexpected(u"el archivo no nombra su arquitectura"_s);
    if (!isKnownLlamaArchitecture(architecture))
        return std::unexpected(u"arquitectura «%1» desconocida para llama.cpp"_s.arg(architecture));

    // Each tensor's description takes at least its name's length, dimension count, type and offset.
    if (*tensorCount == 0 || *tensorCount > reader.remaining() / 24)
        return std::unexpected(u"número de tensores no válido"_s);
    std::vector<TensorInfo> tensors;
    tensors.reserve(*tensorCount);
    for (std::uint64_t i = 0; i < *tensorCount; ++i) {
        TensorInfo tensor;
        const auto name = reader.readString();
        const auto dimensionCount = reader.read<std::uint32_t>();
        if (!name || !dimensionCount || *dimensionCount == 0 || *dimensionCount > kMaxDimensions)
            return std::unexpected(u"descripción de tensor ilegible"_s);
        std::vector<std::uint64_t> dimensions;
        for (std::uint32_t d = 0; d < *dimensionCount; ++d) {
            const auto dimension = reader.read<std::uint64_t>();
            if (!dimension)
                return std::unexpected(u"descripción de tensor ilegible"_s);
            dimensions.push_back(*dimension);
        }
        const auto type = reader.read<std::uint32_t>();
        const auto offset = reader.read<std::uint64_t>();
        if (!type || !offset)
            return std::unexpected(u"descripción de tensor ilegible"_s);
        const auto bytes = tensorBytes(*type, dimensions);
        if (!bytes)
            return std::unexpected(u"tensor «%1» de tipo o forma no válidos"_s.arg(QString::fromUtf8(*name)));
        tensors.push_back({*name, *bytes, *offset});
    }

    const std::uint64_t dataStart = (reader.position() + alignment - 1) / alignment * alignment;
    if (dataStart > size)
        return std::unexpected(u"el archivo termina antes de los datos"_s);
    const std::uint64_t dataSize = size - dataStart;
    for (const TensorInfo& tensor : tensors) {
        if (tensor.offset % alignment != 0 || tensor.offset > dataSize || tensor.bytes > dataSize - tensor.offset) {
            return std::unexpected(
                u"los datos del tensor «%1» quedan fuera del archivo"_s.arg(QString::fromUtf8(tensor.name)));
        }
    }
    return architecture;
}

} // namespace

std::expected<QString, QString> checkGgufModelFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(file.errorString());
    const qint64 size = file.size();
    if (size < 24)
        return std::unexpected(u"archivo demasiado corto"_s);
    const uchar* data = file.map(0, size);
    if (!data)
        return std::unexpected(file.errorString());
    auto result = checkMapped(data, static_cast<std::uint64_t>(size));
    file.unmap(const_cast<uchar*>(data));
    return result;
}

} // namespace tessaro
