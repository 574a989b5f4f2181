/*
 * Mixes short clips into a buffer and reads the samples to check effects, loops, music, fades and
 * muting. With a steady clip, a sample divided by 0.5 is the gain, which is the square root of the
 * volume: 0.04 gives 0.2 and is heard as 0.1. Time passes only as hear() asks for samples. The
 * last tests take WAV data apart without any sound.
 */
#include "host/sound/sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "host/files/disk.h"
#include "util/error.h"
#include "util/log.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::FloatNear;

/// Its clips hold a steady 0.5, so what is heard shows the gain.
class SoundTest : public testing::Test {
 protected:
  SoundTest() {
    // 16384 is half of the 16-bit range, which gives the steady 0.5.
    const std::string tenth_of_a_second = encode_wav(Clip(sample_rate / 10, 16384));
    for (const char* file : {"sounds/hit.wav", "sounds/wind.wav", "music/title.wav"}) write(file, tenth_of_a_second);
    sound.open_output();
    sound.set_master_volume(1);
  }

  void write(const std::string& file, const std::string& bytes) {
    create_folder(folder.path() + file.substr(0, file.find('/')));
    write_file(folder.path() + file, bytes);
  }

  std::vector<float> hear(int ms) {
    // Filled with a value no mix should give, so samples left unwritten are noticed.
    std::vector<float> samples(sample_rate * ms / 1000, 9.0f);
    sound.mix(samples);
    return samples;
  }

  TemporaryFolder folder;
  Log log;
  // Declared last because it is built from the log and the folder, and so it also goes before
  // them.
  Sound sound{log, folder.path()};
};

auto is_about(float value) { return FloatNear(value, 0.001f); }

TEST_F(SoundTest, AnEffectPlaysOnceAndIsNotDoubledWithinAFrame) {
  EXPECT_FALSE(sound.is_sounding());
  sound.play("hit", 0.04);
  sound.play("hit", 0.25);
  EXPECT_TRUE(sound.is_sounding());
  // Only the second call is heard, at 0.5 * 0.5 = 0.25; both together would give 0.35.
  EXPECT_THAT(hear(100), Each(is_about(0.25f)));
  EXPECT_FALSE(sound.is_sounding());
  EXPECT_THAT(hear(10), Each(0.0f));
}

TEST_F(SoundTest, ALoopStartsChangesAndStopsWithoutAJump) {
  float last = 0;
  const auto settle = [&] {
    // last outlives each call, so a jump between two buffers is caught too. 450 ms also covers
    // several repeats of the 100 ms clip.
    for (const float sample : hear(450)) ASSERT_NEAR(std::exchange(last, sample), sample, 0.002f);
  };
  sound.loop("wind", 0.04);
  settle();
  EXPECT_THAT(last, is_about(0.1f));
  sound.loop("wind", 1);
  settle();
  EXPECT_THAT(last, is_about(0.5f));
  sound.stop("wind");
  // The loop counts as stopped at once, while its sound may still be fading.
  EXPECT_EQ(sound.loop_volume("wind"), std::nullopt);
  settle();
  EXPECT_FALSE(sound.is_sounding());
}

TEST_F(SoundTest, APileOfEffectsNeverClips) {
  for (int i = 0; i < 50; ++i) {
    // A new hit every 2 ms overlaps with the earlier ones; a plain sum could grow to 50 * 0.5 =
    // 25. The lower bound makes sure that the sound is not simply dropped.
    sound.play("hit", 1);
    EXPECT_THAT(hear(2), Each(testing::AllOf(testing::Gt(0.4f), testing::Le(1.0f))));
  }
}

TEST_F(SoundTest, MusicRepeatsUntilItHasFadedOut) {
  sound.play_title_music();
  sound.set_music_volume(1);
  // Far past the clip's 100 ms, so it must have repeated.
  EXPECT_THAT(hear(500).back(), is_about(0.5f));
  sound.fade_out_music(200);
  // Halfway through the fade the gain is halved.
  EXPECT_THAT(hear(100).back(), is_about(0.25f));
  hear(100);
  EXPECT_FALSE(sound.is_sounding());
}

TEST_F(SoundTest, OnlyLoopsOutliveAMuting) {
  sound.loop("wind", 0.04);
  sound.play_title_music();
  hear(50);
  sound.play("hit");
  {
    const Sound::Muted muted{sound};
    hear(20);
    // Played while muted, so it must not be heard afterwards either.
    sound.play("hit");
    EXPECT_FALSE(sound.is_sounding());
  }
  const std::vector<float> after = hear(50);
  // Only the loop is back, at its own 0.1.
  EXPECT_THAT(*std::max_element(after.begin(), after.end()), is_about(0.1f));
}

TEST_F(SoundTest, AnUnusableNameIsOneFault) {
  write("sounds/torn.wav", "RIFF");
  for (const char* name : {"absent", "torn", "absent", "torn"}) sound.play(name);
  // One fault for each name, though both are played twice.
  EXPECT_EQ(log.faults(), 2);
  EXPECT_FALSE(sound.is_sounding());
}

TEST_F(SoundTest, WithoutADeviceNamesAreStillCheckedAndWithoutAFolderTheyAreNot) {
  for (const std::string& resources : {folder.path(), ""s}) {
    Log faults;
    // No output is opened, so nothing sounds, but the loop's volume is still remembered.
    Sound unheard{faults, resources};
    unheard.play("absent");
    unheard.loop("wind", 0.1);
    EXPECT_EQ(faults.faults(), resources.empty() ? 0 : 1);
    EXPECT_EQ(unheard.loop_volume("wind"), 0.1);
    EXPECT_FALSE(unheard.is_sounding());
  }
}

TEST(Wav, ReadsBackWhatItWroteAndRefusesEveryTruncation) {
  const Clip clip{0, 1, -1, 32767, -32768};
  const std::string bytes = encode_wav(clip);
  EXPECT_EQ(decode_wav(bytes), clip);
  // Every shorter prefix must throw, down to the empty one.
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(decode_wav(bytes.substr(0, size)), Error);
}

TEST(Wav, ConvertsStereoAtAnotherRateAndSkipsUnknownChunks) {
  // The s suffix keeps the zero bytes, at which a plain C string would end.
  const std::string stereo_44100 = "fmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0"s;
  // A chunk of one byte is followed by a padding byte, which must be skipped too or the data chunk
  // is missed.
  const std::string odd_sized = "LIST\1\0\0\0x\0"s;
  const std::string four_frames = "data\x10\0\0\0\2\0\4\0\2\0\4\0\6\0\x08\0\6\0\x08\0"s;
  // Two channels are averaged into one, and the rate is halved, so four frames become two samples.
  EXPECT_EQ(decode_wav("RIFF\0\0\0\0WAVE"s + stereo_44100 + odd_sized + four_frames), (Clip{3, 7}));
}

}  // namespace
}  // namespace tarnwick
