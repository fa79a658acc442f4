/*
 * Builds the boot object with the save and service managers and checks that each one listed below
 * is reachable through its Instance() after one frame, with no errors logged.
 */
#include <gtest/gtest.h>

#include "content/SaveServiceManagers.h"
#include "engine/sdk/Analytics.h"
#include "save/ExchaneManager.h"
#include "save/OfflineIncomeManager.h"
#include "services/AnalitycsManager.h"
#include "services/PoolingSystem.h"
#include "services/RateUsManager.h"
#include "services/RemoteConfigManager.h"
#include "support/TestWorld.h"

namespace {

class BootManagersTest : public testing_support::WorldTest {};

TEST_F(BootManagersTest, TheBootObjectGetsEveryManagerOnce) {
    engine::sdk::ScopedService<engine::sdk::AnalyticsBackend> analytics(
        engine::sdk::Analytics::slot(), std::make_shared<engine::sdk::RecordingAnalytics>());
    engine::Template money{"FloatingMoneyImage", nullptr, true};
    Orv::SourceObjects pool;
    pool.ID = "FloatingMoneyImage";
    pool.SourcePrefab = &money;
    // An explicit minimum is used as it stands, so the pool must hold exactly four clones after
    // the first frame.
    pool.MinNumberOfObject = 4;

    // The object stays inactive while its managers and the pool entry are added, so they are all
    // in place when it is switched on.
    engine::GameObject* boot = engine::GameObject::CreateInactive("Managers");
    AddSaveAndServiceManagers(*boot, {pool});
    boot->SetActive(true);
    Frames(1);

    EXPECT_NE(Orv::Core::ExchaneManager::Instance(), nullptr);
    EXPECT_NE(Orv::OfflineIncomeSystem::OfflineIncomeManager::Instance(), nullptr);
    EXPECT_NE(AnalitycsManager::Instance(), nullptr);
    EXPECT_NE(RemoteConfigManager::Instance(), nullptr);
    EXPECT_NE(Orv::Core::RateUsManager::Instance(), nullptr);
    // Asserted, not just expected, because the next line dereferences it.
    ASSERT_NE(PoolingSystem::Instance(), nullptr);
    EXPECT_EQ(PoolingSystem::Instance()->SourceObjects.at(0).clones.size(), 4u);
    EXPECT_EQ(engine::Settings::GetInt("LoginCount"), 1);
    EXPECT_EQ(log_.errors(), 0);
}

}  // namespace
