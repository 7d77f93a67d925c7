// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the https update: libcurl alone, fetching the same file from the same server
// twice, each time over a connection of its own with the peer's certificate and host name
// checked against the system's certificates, whose store the handle keeps from the first fetch
// to the second. Counts the second fetch as the hook counts an action (every thread, through
// callgrind's monitor commands) and prints its wall time. Usage: vantor-https-floor URL
#include <curl/curl.h>
#include <valgrind/valgrind.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

size_t keep(char *data, size_t size, size_t count, void *body)
{
    static_cast<std::string *>(body)->append(data, size * count);
    return size * count;
}

bool fetch(CURL *easy, std::string &body)
{
    body.clear();
    long status = 0;
    return curl_easy_perform(easy) == CURLE_OK &&
           curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return 2;
    CURL *easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, argv[1]);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The bundle alone: libcurl keeps the store it makes of it only when no folder is set.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (!fetch(easy, body)) {
        std::fprintf(stderr, "vantor-https-floor: the first fetch of %s failed\n", argv[1]);
        return 1;
    }
    const std::size_t size = body.size();

    VALGRIND_MONITOR_COMMAND("zero");
    const auto start = std::chrono::steady_clock::now();
    const bool fetched = fetch(easy, body);
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    VALGRIND_MONITOR_COMMAND("dump https");
    if (!fetched || body.size() != size) {
        std::fprintf(stderr, "vantor-https-floor: the second fetch of %s failed\n", argv[1]);
        return 1;
    }
    std::printf("wall https %.2f\n", wall.count());
    curl_easy_cleanup(easy);
    return 0;
}
