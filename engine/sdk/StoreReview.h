#pragma once
// The store's in-app review service: request a review flow, then launch it. Both steps are asynchronous
// and end with an error code. Desktop: there is no store, so every request fails with PlayStoreNotFound.
#include <deque>
#include <memory>
#include <string>

#include "engine/sdk/ServiceSlot.h"

namespace engine::sdk {

enum class ReviewErrorCode {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    PlayStoreNotFound = 3
};

// "NoError", "ErrorRequestingFlow", ...
std::string ReviewErrorName(ReviewErrorCode code);

// What a successful request yields; the launch needs it.
struct ReviewInfo {
    int id = 0;
};

// An asynchronous step: done once the service answered.
template <class Result>
class ReviewOperation {
  public:
    struct State {
        bool done = false;
        ReviewErrorCode error = ReviewErrorCode::NoError;
        Result result{};
    };
    ReviewOperation() : state_(std::make_shared<State>()) {}
    bool isDone() const { return state_->done; }
    ReviewErrorCode error() const { return state_->error; }
    const Result& result() const { return state_->result; }
    void Complete(ReviewErrorCode error, Result result = {}) {
        state_->error = error;
        state_->result = result;
        state_->done = true;
    }

  private:
    std::shared_ptr<State> state_;
};

struct Nothing {};

class ReviewManager {
  public:
    virtual ~ReviewManager() = default;
    virtual ReviewOperation<ReviewInfo> RequestReviewFlow() = 0;
    virtual ReviewOperation<Nothing> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// Makes review managers; the slot holds one of these.
class ReviewService {
  public:
    virtual ~ReviewService() = default;
    virtual std::unique_ptr<ReviewManager> CreateReviewManager() = 0;
};

class DesktopReviewService final : public ReviewService {
  public:
    std::unique_ptr<ReviewManager> CreateReviewManager() override;
};

// Scripted answers for tests. Each request and launch takes the next code of its queue (NoError when the
// queue is empty); with `manualCompletion` the operations stay pending until CompletePending().
class FakeReviewService final : public ReviewService {
  public:
    std::unique_ptr<ReviewManager> CreateReviewManager() override;
    void CompletePending();

    std::deque<ReviewErrorCode> requestResults;
    std::deque<ReviewErrorCode> launchResults;
    bool manualCompletion = false;
    int managersCreated = 0;
    int requests = 0;
    int launches = 0;

  private:
    friend class FakeReviewManager;
    std::deque<ReviewOperation<ReviewInfo>> pendingRequests_;
    std::deque<ReviewOperation<Nothing>> pendingLaunches_;
    std::deque<ReviewErrorCode> pendingRequestCodes_;
    std::deque<ReviewErrorCode> pendingLaunchCodes_;
};

struct StoreReview {
    static ServiceSlot<ReviewService>& slot();
    static std::unique_ptr<ReviewManager> CreateReviewManager() {
        return slot().Get()->CreateReviewManager();
    }
};

}  // namespace engine::sdk
