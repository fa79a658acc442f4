/*
 * Answers review requests and launches without a store. The desktop manager completes each
 * operation at once with PlayStoreNotFound, while the fake one takes scripted codes from its
 * service and completes at once or on CompletePending. Managers return operation handles whose
 * copies share one state, which is how a result reaches a caller already holding a handle.
 */
#include "engine/sdk/StoreReview.h"

namespace engine::sdk {

std::string ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
    }
    // A number outside the enum is shown as digits, so 7 gives "7".
    return std::to_string(static_cast<int>(code));
}

namespace {
class DesktopReviewManager final : public ReviewManager {
  public:
    ReviewOperation<ReviewInfo> RequestReviewFlow() override {
        ReviewOperation<ReviewInfo> op;
        op.Complete(ReviewErrorCode::PlayStoreNotFound);
        return op;
    }
    ReviewOperation<Nothing> LaunchReviewFlow(const ReviewInfo&) override {
        ReviewOperation<Nothing> op;
        op.Complete(ReviewErrorCode::PlayStoreNotFound);
        return op;
    }
};

ReviewErrorCode Next(std::deque<ReviewErrorCode>& queue) {
    if (queue.empty()) return ReviewErrorCode::NoError;
    ReviewErrorCode code = queue.front();
    queue.pop_front();
    return code;
}
}  // namespace

std::unique_ptr<ReviewManager> DesktopReviewService::CreateReviewManager() {
    return std::make_unique<DesktopReviewManager>();
}

// Declared outside the unnamed namespace so that it is the class FakeReviewService befriends; it
// needs the private pending queues.
class FakeReviewManager final : public ReviewManager {
  public:
    explicit FakeReviewManager(FakeReviewService& service) : service_(service) {}
    ReviewOperation<ReviewInfo> RequestReviewFlow() override {
        ++service_.requests;
        ReviewOperation<ReviewInfo> op;
        // The code is drawn when the call is made, even if completion comes later, so codes added
        // to the script afterwards don't change a pending operation.
        ReviewErrorCode code = Next(service_.requestResults);
        if (service_.manualCompletion) {
            // The queued copy shares its state with the one returned, so completing it later makes
            // the caller's isDone() true. Operation and code are pushed together to keep both
            // queues aligned.
            service_.pendingRequests_.push_back(op);
            service_.pendingRequestCodes_.push_back(code);
        } else {
            op.Complete(code, ReviewInfo{service_.requests});
        }
        return op;
    }
    ReviewOperation<Nothing> LaunchReviewFlow(const ReviewInfo&) override {
        ++service_.launches;
        ReviewOperation<Nothing> op;
        ReviewErrorCode code = Next(service_.launchResults);
        if (service_.manualCompletion) {
            service_.pendingLaunches_.push_back(op);
            service_.pendingLaunchCodes_.push_back(code);
        } else {
            op.Complete(code);
        }
        return op;
    }

  private:
    // Not owned: the service must outlive the managers it creates.
    FakeReviewService& service_;
};

std::unique_ptr<ReviewManager> FakeReviewService::CreateReviewManager() {
    ++managersCreated;
    return std::make_unique<FakeReviewManager>(*this);
}

// Finishes pending requests before pending launches, each group in call order. With nothing
// pending it does nothing.
void FakeReviewService::CompletePending() {
    while (!pendingRequests_.empty()) {
        pendingRequests_.front().Complete(pendingRequestCodes_.front(), ReviewInfo{requests});
        pendingRequests_.pop_front();
        pendingRequestCodes_.pop_front();
    }
    while (!pendingLaunches_.empty()) {
        pendingLaunches_.front().Complete(pendingLaunchCodes_.front());
        pendingLaunches_.pop_front();
        pendingLaunchCodes_.pop_front();
    }
}

ServiceSlot<ReviewService>& StoreReview::slot() {
    static ServiceSlot<ReviewService> slot([] { return std::make_shared<DesktopReviewService>(); });
    return slot;
}

}  // namespace engine::sdk
