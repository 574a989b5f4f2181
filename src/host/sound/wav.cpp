/*
 * Converts between WAV files and mono 16-bit clips at `sample_rate`. Decoding checks the header,
 * finds the format chunk and then the data chunk, averages the channels and resamples if the rate
 * differs. Encoding writes a single channel and nests both chunks in an outer one. Numbers are
 * read and written with the lowest byte first.
 */
#include "host/sound/wav.h"

#include <algorithm>

#include "util/error.h"

namespace tarnwick {
namespace {

constexpr std::uint32_t pcm_format = 1;
constexpr std::uint32_t bits_per_sample = 16;
constexpr std::uint32_t bytes_per_sample = bits_per_sample / 8;
constexpr std::uint32_t lowest_rate = 4000;
constexpr std::size_t file_header_size = 12;
constexpr std::size_t chunk_header_size = 8;

std::uint32_t read_number(std::string_view bytes, std::size_t offset, std::size_t size) {
  require(offset + size <= bytes.size(), "the WAV file is cut short");
  std::uint32_t number = 0;
  // Runs from the last byte to the first: 0x34 0x12 gives 0x12, then 0x1234.
  for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return number;
}

void append_number(std::string& bytes, std::size_t number, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i & 0xff);
}

// Walks from chunk to chunk without an end test: past the last one read_number() fails, which is
// also how a missing chunk is reported.
std::string_view find_chunk(std::string_view file, std::string_view id) {
  for (std::size_t offset = file_header_size;;) {
    const std::size_t size = read_number(file, offset + id.size(), 4);
    const std::size_t body = offset + chunk_header_size;
    // The subtraction cannot wrap, as read_number() has just found the whole chunk header.
    require(size <= file.size() - body, "the WAV file is cut short");
    if (file.substr(offset, id.size()) == id) return file.substr(body, size);
    // Chunks start at even offsets: a body of 5 bytes is followed by one of padding.
    offset = body + size + size % 2;
  }
}

std::string make_chunk(std::string_view id, std::string_view body) {
  std::string chunk{id};
  append_number(chunk, body.size(), 4);
  return chunk.append(body);
}

Clip mix_down(std::string_view data, int channels) {
  // An incomplete last frame is dropped: 10 bytes in 2 channels make 2 frames.
  Clip clip(data.size() / bytes_per_sample / channels);
  std::size_t offset = 0;
  for (std::int16_t& sample : clip) {
    int sum = 0;
    for (int channel = 0; channel < channels; ++channel, offset += bytes_per_sample) {
      sum += static_cast<std::int16_t>(read_number(data, offset, bytes_per_sample));
    }
    sample = static_cast<std::int16_t>(sum / channels);
  }
  return clip;
}

Clip resample(const Clip& source, double source_rate) {
  const double step = source_rate / sample_rate;
  Clip clip(static_cast<std::size_t>(source.size() / step));
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double position = i * step;
    const auto before = static_cast<std::size_t>(position);
    // The last sample has no successor, so it stands in for its own.
    const std::size_t after = std::min(before + 1, source.size() - 1);
    // At half of `sample_rate` the step is 0.5, so sample 3 lies at 1.5, midway between source
    // samples 1 and 2.
    clip[i] = static_cast<std::int16_t>(source[before] + (source[after] - source[before]) * (position - before));
  }
  return clip;
}

}  // namespace

Clip decode_wav(std::string_view bytes) {
  require(bytes.size() >= file_header_size && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE",
          "not a WAV file");
  const std::string_view format = find_chunk(bytes, "fmt ");
  const std::uint32_t encoding = read_number(format, 0, 2);
  const auto channels = static_cast<int>(read_number(format, 2, 2));
  const std::uint32_t rate = read_number(format, 4, 4);
  const std::uint32_t bits = read_number(format, 14, 2);
  // Must come before the conversion: mix_down() divides by the channels, and resample() by a step
  // that a rate of 0 would make 0.
  require(encoding == pcm_format && bits == bits_per_sample && channels > 0 && rate >= lowest_rate,
          "the WAV file is not 16-bit PCM");

  Clip clip = mix_down(find_chunk(bytes, "data"), channels);
  if (rate != sample_rate) clip = resample(clip, rate);
  // Tested last, since resampling may also leave nothing of a very short clip.
  require(!clip.empty(), "the WAV file is empty");
  return clip;
}

std::string encode_wav(const Clip& clip) {
  constexpr int channels = 1;
  std::string format;
  append_number(format, pcm_format, 2);
  append_number(format, channels, 2);
  append_number(format, sample_rate, 4);
  append_number(format, sample_rate * channels * bytes_per_sample, 4);
  append_number(format, channels * bytes_per_sample, 2);
  append_number(format, bits_per_sample, 2);

  std::string data;
  for (const std::int16_t sample : clip) append_number(data, static_cast<std::uint16_t>(sample), bytes_per_sample);
  // The bodies all have an even length, so no padding is needed.
  return make_chunk("RIFF", "WAVE" + make_chunk("fmt ", format) + make_chunk("data", data));
}

}  // namespace tarnwick
