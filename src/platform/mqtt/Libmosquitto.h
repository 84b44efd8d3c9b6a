#pragma once

// libmosquitto's functions as the MQTT publisher calls them. Internal to the MQTT publisher.

#include <QString>

#include <mosquitto.h>

namespace qx740 {

// The library is opened on the first publisher's start, not linked: a program that never
// publishes (the window, most of all, whose start-up it slowed) never loads libmosquitto nor
// the OpenSSL libraries it brings.
struct Libmosquitto
{
    decltype(&::mosquitto_lib_init) lib_init;
    decltype(&::mosquitto_lib_cleanup) lib_cleanup;
    decltype(&::mosquitto_new) create; // mosquitto_new
    decltype(&::mosquitto_destroy) destroy;
    decltype(&::mosquitto_int_option) int_option;
    decltype(&::mosquitto_max_inflight_messages_set) max_inflight_messages_set;
    decltype(&::mosquitto_will_set) will_set;
    decltype(&::mosquitto_username_pw_set) username_pw_set;
    decltype(&::mosquitto_tls_set) tls_set;
    decltype(&::mosquitto_connect_callback_set) connect_callback_set;
    decltype(&::mosquitto_publish_callback_set) publish_callback_set;
    decltype(&::mosquitto_log_callback_set) log_callback_set;
    decltype(&::mosquitto_connect) connect;
    decltype(&::mosquitto_disconnect) disconnect;
    decltype(&::mosquitto_publish) publish;
    decltype(&::mosquitto_socket) socket;
    decltype(&::mosquitto_want_write) want_write;
    decltype(&::mosquitto_loop_read) loop_read;
    decltype(&::mosquitto_loop_write) loop_write;
    decltype(&::mosquitto_loop_misc) loop_misc;
    decltype(&::mosquitto_strerror) strerror;
};

// The library's functions, loaded by the first call from any thread and kept for the
// process's life. Null when the library or one of its functions cannot be found; *error then
// says why in one line that names the package to install.
const Libmosquitto* libmosquitto(QString* error = nullptr);

} // namespace qx740
