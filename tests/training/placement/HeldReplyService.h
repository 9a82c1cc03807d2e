#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace placement_test {

// A placement service over loopback whose replies the test releases one by one, for the orders
// in which replies may arrive that the fixture cannot produce on demand. It keeps records as the
// fixture does (a repeated id replaces its record); a GET answers the list as it was when the GET
// arrived. Requests are numbered per method in arrival order from 0; with `holdReplies` each
// waits until the test releases its number. POSTs answer the set POST status, GETs the set body
// and status when a body is set, else the list.
class HeldReplyService {
public:
    // The "_etag" of every record this service answers, so a test sees which list it holds.
    static constexpr const char* kStoredMark = "held-service";

    explicit HeldReplyService(bool holdReplies) : holdReplies_(holdReplies) {
        server_.server().Get(R"(/api/PersistentStorage/GetLocationRecord.*)",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 Answer("GET", request, response);
                             });
        server_.server().Post(R"(/api/PersistentStorage/CreateLocationRecord.*)",
                              [this](const httplib::Request& request, httplib::Response& response) {
                                  Answer("POST", request, response);
                              });
        server_.Start();
    }
    ~HeldReplyService() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
    }

    std::string BaseUrl() const { return server_.Url(""); }

    void Release(const std::string& method, int number) {
        {
            std::lock_guard lock(mutex_);
            released_.insert(method + std::to_string(number));
        }
        changed_.notify_all();
    }
    int Arrived(const std::string& method) {
        std::lock_guard lock(mutex_);
        return method == "GET" ? gets_ : posts_;
    }
    // The "data" field of every POST, in arrival order, and the address of every GET.
    std::vector<std::string> PostedData() {
        std::lock_guard lock(mutex_);
        return posted_;
    }
    std::vector<std::string> GetTargets() {
        std::lock_guard lock(mutex_);
        return getTargets_;
    }
    void SetPostStatus(int status) {
        std::lock_guard lock(mutex_);
        postStatus_ = status;
    }
    void SetGetBody(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        getBody_ = std::move(body);
        getStatus_ = status;
    }

private:
    void Answer(const std::string& method, const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        const int number = method == "GET" ? gets_++ : posts_++;
        std::string body;
        int status = 200;
        if (method == "POST") {
            const std::string data = request.get_param_value("data");
            posted_.push_back(data);
            status = postStatus_;
            if (status == 200)
                Store(nlohmann::ordered_json::parse(data));
            body = R"({"code":200,"data":null,"message":"saved"})";
        } else {
            getTargets_.push_back(request.target);
            nlohmann::ordered_json list;
            list["code"] = 200;
            list["data"] = records_;
            list["message"] = "Location records";
            body = getBody_.empty() ? list.dump() : getBody_;
            status = getStatus_;
        }
        const std::string key = method + std::to_string(number);
        changed_.wait(lock, [&] { return closing_ || !holdReplies_ || released_.count(key) != 0; });
        response.status = status;
        response.set_content(body, "application/json");
    }
    void Store(nlohmann::ordered_json record) {
        record["_etag"] = kStoredMark;
        for (auto& existing : records_) {
            if (existing["id"] == record["id"]) {
                existing = record;
                return;
            }
        }
        records_.push_back(record);
    }

    const bool holdReplies_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool closing_ = false;
    std::set<std::string> released_;
    int gets_ = 0;
    int posts_ = 0;
    int postStatus_ = 200;
    std::string getBody_;
    int getStatus_ = 200;
    std::vector<std::string> posted_;
    std::vector<std::string> getTargets_;
    nlohmann::ordered_json records_ = nlohmann::ordered_json::array();
    // Last: stopped first, while the waits above still exist.
    test_support::LoopbackServer server_;
};

}  // namespace placement_test
