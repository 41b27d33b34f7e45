/*
 * Gives tests a web host on a free-standing loopback server, waits that keep the event loop
 * running, and a count of the requests received.
 */
#pragma once

// The client's context with its web host on a loopback HTTP server, and
// waits that handle events the way the window thread does.

#include "tests/client/forms/ClientFixture.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <string>

class WebFixture : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        set(client::cfg::WebHost, "127.0.0.1:" + std::to_string(http.port()));
    }

    static bool waitFor(const std::function<bool()>& done, int ms = 15000) {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            // Checked after the condition, so a condition already met succeeds even with no time
            // left.
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    static void settle(int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::size_t requestsFor(const std::string& path) const {
        std::size_t count = 0;
        // The query is ignored: `/one?a=1` counts for `/one`. Without a `?` the whole target is
        // compared.
        for (const auto& request : http.requests())
            count += request.target.substr(0, request.target.find('?')) == path;
        return count;
    }

    testsupport::HttpFixture http;
    platform::launch::RecordingUrlOpener opener;
};
