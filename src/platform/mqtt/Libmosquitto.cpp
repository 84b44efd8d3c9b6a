/*
 * Opens libmosquitto at run time with dlopen and fills a Libmosquitto table with its functions
 * through dlsym. load() does this once, through the function-local static in libmosquitto().
 * libmosquitto() then returns the table, or null together with a one-line reason taken from
 * dlerror() or naming the first function that is missing.
 */
#include "Libmosquitto.h"

#include <dlfcn.h>

namespace qx740 {

namespace {

// The run-time name of libmosquitto 1.x and 2.x alike (Debian's libmosquitto1).
constexpr char kLibrary[] = "libmosquitto.so.1";

// The result of the single load: the function table, whether every symbol resolved, and the line
// to report when one did not.
struct Loaded
{
    Libmosquitto functions{};
    bool ok = false;
    QString error;
};

// Casts dlsym's result to the member's pointer type; only the first missing name is written to
// *missing, because later misses find it no longer empty.
template <typename F> bool resolve(void* handle, const char* name, F& function, QString* missing)
{
    function = reinterpret_cast<F>(::dlsym(handle, name));
    if (!function && missing->isEmpty())
        *missing = QString::fromLatin1(name);
    return function != nullptr;
}

Loaded load()
{
    Loaded loaded;
    // Never closed: OpenSSL, which it sets up, stays for the process's life in any case.
    void* handle = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror() may return null, so the library's own name stands in as the reason.
        const char* why = ::dlerror();
        loaded.error = QStringLiteral("MQTT: libmosquitto cannot be loaded (%1); install the "
                                      "libmosquitto1 package to publish")
                           .arg(why ? QString::fromLocal8Bit(why) : QString::fromLatin1(kLibrary));
        return loaded;
    }
    Libmosquitto& f = loaded.functions;
    QString missing;
    // `&=` lets every symbol be tried even after one fails; if, say, both mosquitto_want_write and
    // mosquitto_loop_read are missing, the message names mosquitto_want_write, the first one
    // looked up.
    bool ok = true;
    ok &= resolve(handle, "mosquitto_lib_init", f.lib_init, &missing);
    ok &= resolve(handle, "mosquitto_lib_cleanup", f.lib_cleanup, &missing);
    ok &= resolve(handle, "mosquitto_new", f.create, &missing);
    ok &= resolve(handle, "mosquitto_destroy", f.destroy, &missing);
    ok &= resolve(handle, "mosquitto_int_option", f.int_option, &missing);
    ok &= resolve(handle, "mosquitto_max_inflight_messages_set", f.max_inflight_messages_set,
                  &missing);
    ok &= resolve(handle, "mosquitto_will_set", f.will_set, &missing);
    ok &= resolve(handle, "mosquitto_username_pw_set", f.username_pw_set, &missing);
    ok &= resolve(handle, "mosquitto_tls_set", f.tls_set, &missing);
    ok &= resolve(handle, "mosquitto_connect_callback_set", f.connect_callback_set, &missing);
    ok &= resolve(handle, "mosquitto_publish_callback_set", f.publish_callback_set, &missing);
    ok &= resolve(handle, "mosquitto_log_callback_set", f.log_callback_set, &missing);
    ok &= resolve(handle, "mosquitto_connect", f.connect, &missing);
    ok &= resolve(handle, "mosquitto_disconnect", f.disconnect, &missing);
    ok &= resolve(handle, "mosquitto_publish", f.publish, &missing);
    ok &= resolve(handle, "mosquitto_socket", f.socket, &missing);
    ok &= resolve(handle, "mosquitto_want_write", f.want_write, &missing);
    ok &= resolve(handle, "mosquitto_loop_read", f.loop_read, &missing);
    ok &= resolve(handle, "mosquitto_loop_write", f.loop_write, &missing);
    ok &= resolve(handle, "mosquitto_loop_misc", f.loop_misc, &missing);
    ok &= resolve(handle, "mosquitto_strerror", f.strerror, &missing);
    if (!ok) {
        // An older libmosquitto than the one built against: MQTT 3.1.1 options came in 1.6.
        loaded.error = QStringLiteral("MQTT: the libmosquitto found lacks %1 (version 1.6 or "
                                      "later is needed); install the libmosquitto1 package of "
                                      "this system")
                           .arg(missing);
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

} // namespace

const Libmosquitto* libmosquitto(QString* error)
{
    // A function-local static: thread-safe, loaded once whichever thread comes first.
    static const Loaded loaded = load();
    // *error is written only when the load failed and the caller passed somewhere to put it; on
    // success it is left as it was.
    if (!loaded.ok && error)
        *error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

} // namespace qx740
