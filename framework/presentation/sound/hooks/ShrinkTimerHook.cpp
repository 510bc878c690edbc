/*
 * Gives the audio data its own copy of the clip table and a new set of source pools, then starts
 * each pool's preload and shrink timer. A missing table is logged but the pools are still built,
 * and Sound::Hooked later supplies an empty table.
 */
#include "framework/presentation/sound/hooks/ShrinkTimerHook.h"

#include "framework/presentation/sound/SourcePool.h"
#include "framework/presentation/sound/detail/LogFailure.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/DateTime.h"

namespace Dravo::Audio {

namespace {

// Both subscriptions join the manager's disposables, so they end with it. A preload that fails is
// logged through LogFailure.
template <class TPool>
void Tend(TPool& pool, std::int32_t preload, std::int32_t perFrame, const Shrinker& shrinker, Sound& sound) {
    pool.PreloadAsync(preload, perFrame)
        .Subscribe([](const rx::Unit&) {}, &detail::LogFailure)
        .AddTo(sound.Disposables());
    pool.StartShrinkTimer(lang::TimeSpan::FromSeconds(shrinker.Time), shrinker.Percent, shrinker.MinSize,
                          false)
        .AddTo(sound.Disposables());
}

}  // namespace

void ShrinkTimerHook::Hook(Sound::AudioData& data, Sound& sound) {
    if (!ClipTable)
        engine::Debug::LogError(
            "clipのassetがセットされていません。サウンドタブ->Assetを作成を実行してください");
    std::shared_ptr<ClipTableAsset> copy = ClipTable ? ClipTable->Clone() : nullptr;
    // Returning here leaves PlayerArgument unset, so Sound::Hooked has no pool to build players
    // from.
    if (sound.SourceParent() == nullptr) {
        engine::Debug::LogError("ShrinkTimerHook: the sound manager has no source parent");
        return;
    }
    auto pool = std::make_shared<SourcePool>(*sound.SourceParent(), SeSource, BgmSource, AttentionSource);
    data.PlayerArgument.emplace(copy, pool);

    // With the default factor 0.5, 7 effect rows give 3.5, truncated to 3 sources; without a table
    // the count is 0.
    const auto seRows = static_cast<float>(copy ? copy->SeList.size() : 0);
    Tend(pool->Se(), static_cast<std::int32_t>(SePreLoadFactor * seRows), PreLoadThreshold, SeShrinker,
         sound);
    Tend(pool->Bgm(), BgmPreLoadCount, PreLoadThreshold, BgmShrinker, sound);
    Tend(pool->Attention(), AttentionPreLoadCount, PreLoadThreshold, AttentionShrinker, sound);
}

}  // namespace Dravo::Audio
