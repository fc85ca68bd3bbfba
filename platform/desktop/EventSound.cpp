// SPDX-License-Identifier: MIT
#include "platform/desktop/EventSound.h"

#include <QByteArray>
#include <QtGlobal>

#include <canberra.h>
#include <dlfcn.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// libcanberra's calls, resolved once the library is loaded, and the one
// context the program plays through.
struct TCanberra {
    decltype(&ca_context_create) Create = nullptr;
    decltype(&ca_context_destroy) Destroy = nullptr;
    decltype(&ca_context_change_props) ChangeProps = nullptr;
    decltype(&ca_context_open) Open = nullptr;
    decltype(&ca_context_play) Play = nullptr;
    ca_context* Context = nullptr;

    ~TCanberra() { Close(); }
    void Close() {
        if (Context) Destroy(Context);
        Context = nullptr;
    }
};

// The library, loaded on the first call; null where it cannot be.
TCanberra* Canberra() {
    static TCanberra* const canberra = []() -> TCanberra* {
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static TCanberra c;
        c.Create = reinterpret_cast<decltype(c.Create)>(dlsym(library, "ca_context_create"));
        c.Destroy = reinterpret_cast<decltype(c.Destroy)>(dlsym(library, "ca_context_destroy"));
        c.ChangeProps = reinterpret_cast<decltype(c.ChangeProps)>(dlsym(library, "ca_context_change_props"));
        c.Open = reinterpret_cast<decltype(c.Open)>(dlsym(library, "ca_context_open"));
        c.Play = reinterpret_cast<decltype(c.Play)>(dlsym(library, "ca_context_play"));
        if (!c.Create || !c.Destroy || !c.ChangeProps || !c.Open || !c.Play) return nullptr;
        return &c;
    }();
    return canberra;
}

// While libcanberra looks a sound up and connects to the sound server, the
// two files it would otherwise write are kept from being made. Its cache of
// where each theme's sounds are goes into $XDG_CACHE_HOME (else ~/.cache):
// /dev/null, a file, has no room for it. PulseAudio's client makes a cookie
// in the home folder where it finds none: it reads one from /dev/zero
// instead, all zeroes, as it sends where it has no cookie at all. A local
// sound server knows the program by its user, not by the cookie; a cookie
// the user has named is left as it is.
class TWritingNoFile {
public:
    TWritingNoFile() {
        Point("XDG_CACHE_HOME", "/dev/null");
        if (!qEnvironmentVariableIsSet("PULSE_COOKIE")) Point("PULSE_COOKIE", "/dev/zero");
    }
    ~TWritingNoFile() {
        for (const auto& [name, value] : FSaved) {
            if (value) qputenv(name, *value);
            else qunsetenv(name);
        }
    }
    TWritingNoFile(const TWritingNoFile&) = delete;
    TWritingNoFile& operator=(const TWritingNoFile&) = delete;

private:
    void Point(const char* name, const char* path) {
        FSaved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, path);
    }
    // Each variable changed, with its value before (none where it was not
    // set).
    std::vector<std::pair<const char*, std::optional<QByteArray>>> FSaved;
};

}  // namespace

void PlayEventSound(const TEventSound& sound) {
    TCanberra* canberra = Canberra();
    if (!canberra) return;
    const QByteArray event = sound.EventId.toUtf8(), description = sound.Description.toUtf8(),
                     name = sound.AppName.toUtf8(), id = sound.AppId.toUtf8();
    const TWritingNoFile noFile;
    if (!canberra->Context) {
        if (canberra->Create(&canberra->Context) != CA_SUCCESS) {
            canberra->Context = nullptr;
            return;
        }
        canberra->ChangeProps(canberra->Context, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID,
                              id.constData(), nullptr);
        if (canberra->Open(canberra->Context) != CA_SUCCESS) {
            canberra->Close();
            return;
        }
    }
    // Streamed from the theme's file, not kept in the sound server.
    const int played = canberra->Play(canberra->Context, 0, CA_PROP_EVENT_ID, event.constData(),
                                      CA_PROP_EVENT_DESCRIPTION, description.constData(),
                                      CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
    // A server gone since is found again next time; a sound that is not
    // there, or sounds the user switched off, are no fault of the context.
    if (played != CA_SUCCESS && played != CA_ERROR_NOTFOUND && played != CA_ERROR_DISABLED) canberra->Close();
}
