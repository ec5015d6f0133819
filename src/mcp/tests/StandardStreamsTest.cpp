#include "mcp/internal/StandardStreams.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace tessaro {
namespace {

/// A pipe whose write end is fed from a thread of its own, so that input larger than the pipe
/// holds can be read.
class FedPipe {
public:
    explicit FedPipe(QByteArray input)
    {
        if (::pipe(m_ends) != 0)
            ADD_FAILURE() << "no pipe";
        m_writer = std::thread([this, input = std::move(input)] {
            qsizetype written = 0;
            while (written < input.size()) {
                const ssize_t count = ::write(m_ends[1], input.constData() + written, size_t(input.size() - written));
                if (count <= 0)
                    break;
                written += count;
            }
            ::close(m_ends[1]);
        });
    }
    ~FedPipe()
    {
        m_writer.join();
        ::close(m_ends[0]);
    }

    int readEnd() const { return m_ends[0]; }

private:
    int m_ends[2] = {-1, -1};
    std::thread m_writer;
};

std::vector<MCPInputLine> readAll(const QByteArray& input, qsizetype limit)
{
    FedPipe pipe(input);
    LineReader reader(pipe.readEnd(), limit);
    std::vector<MCPInputLine> lines;
    while (auto line = reader.readLine())
        lines.push_back(*line);
    return lines;
}

struct ExpectedLine {
    QByteArray text;
    bool overLong = false;
};

TEST(StandardStreams_LineReader, SplitsLinesAndSkipsOverLongOnesWithoutKeepingThem)
{
    struct Case {
        const char* name;
        QByteArray input;
        qsizetype limit;
        std::vector<ExpectedLine> expected;
    };
    const QByteArray big(200000, 'x');
    const Case cases[] = {
        {"nothing", "", 100, {}},
        {"two lines", "a\nb\n", 100, {{"a"}, {"b"}}},
        {"a last line without its end", "a\nb", 100, {{"a"}, {"b"}}},
        {"an empty line", "\n\n", 100, {{""}, {""}}},
        {"a carriage return stays for the server to trim", "a\r\n", 100, {{"a\r"}}},
        {"exactly at the limit", QByteArray(100, 'y') + "\nz\n", 100, {{QByteArray(100, 'y')}, {"z"}}},
        {"one byte over the limit", QByteArray(101, 'y') + "\nz\n", 100, {{"", true}, {"z"}}},
        {"far over the limit, across many reads", "a\n" + big + "\nb\n", 1000, {{"a"}, {"", true}, {"b"}}},
        {"an over-long last line without its end", "a\n" + big, 1000, {{"a"}, {"", true}}},
        {"a long line under a larger limit", big + "\n", 300000, {{big}}},
    };
    for (const Case& c : cases) {
        const std::vector<MCPInputLine> lines = readAll(c.input, c.limit);

        ASSERT_EQ(lines.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].overLong, c.expected[i].overLong) << c.name << ", line " << i;
            EXPECT_EQ(lines[i].text, c.expected[i].text) << c.name << ", line " << i;
        }
    }
}

TEST(StandardStreams_WriteLine, AddsALineFeedAndFailsOnceTheReaderIsGone)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);

    EXPECT_TRUE(writeLine(ends[1], "{}"));
    char bytes[8] = {};
    EXPECT_EQ(::read(ends[0], bytes, sizeof bytes), 3);
    EXPECT_EQ(QByteArray(bytes, 3), QByteArray("{}\n"));

    ::close(ends[0]);
    EXPECT_FALSE(writeLine(ends[1], "{}"));
    ::close(ends[1]);
    std::signal(SIGPIPE, previous);
}

} // namespace
} // namespace tessaro
