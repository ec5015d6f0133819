#pragma once

#include <QString>

#include <expected>
#include <functional>
#include <memory>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_operation;

namespace tessaro {

/// One connection to the sound server with its own event thread. Stream and context callbacks
/// run on that thread; other threads take `Lock` before touching the context or its streams.
class PulseConnection {
public:
    /// Connects as the client `clientName` (the server from PULSE_SERVER or the user's session);
    /// fails with the server's reason. Never starts a server.
    static std::expected<std::unique_ptr<PulseConnection>, QString> open(const QString& clientName);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    /// Holds the event thread's lock for its lifetime (not on the event thread itself).
    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* m_loop;
    };

    pa_threaded_mainloop* loop() const { return m_loop; }
    pa_context* context() const { return m_context; }

    /// Waits, under `Lock`, until the operation is done, then releases it. Callbacks that end an
    /// awaited operation call `signal()`.
    void await(pa_operation* operation);
    /// Wakes a thread waiting in `await` or on the loop.
    void signal();
    /// Waits under `Lock` until `signal()` is called.
    void wait();

    /// The server's last error as text.
    QString lastError() const;
    /// False once the server went away (it quit, crashed or dropped this client); under `Lock`.
    bool isConnected() const;
    /// Called on the event thread when the server goes away; set under `Lock`. It must not
    /// destroy the connection there.
    void setOnLost(std::function<void()> onLost) { m_onLost = std::move(onLost); }

private:
    PulseConnection() = default;
    static void onContextState(pa_context* context, void* userdata);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::function<void()> m_onLost;
};

} // namespace tessaro
