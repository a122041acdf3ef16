/*
 * Turns a baked navigation mesh into one flat run of bytes and back, refusing input that does not
 * hold together. Encode and Decode walk the same fields in the same order, so a change to one
 * needs the other changed too. Decode takes every field through a bounds-checked Reader, then
 * compares the checksum, and only then looks inside the layers, tiles and carvings with the Check
 * functions. Read and Write add file access around that pair. Refusals are thrown, so a caller
 * gets a complete BakeFile or none.
 */
#include "engine/nav/internal/BakeFile.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourTileCacheBuilder.h>

namespace engine::nav {
namespace {

constexpr std::array<unsigned char, 8> kMagic{'P', 'N', 'A', 'V', 'B', 'A', 'K', 'E'};
// A layer is its header and three bytes a cell (height, area, connections): the copy
// compressor stores them as they are.
const std::size_t kLayerHeader = static_cast<std::size_t>(dtAlign4(sizeof(dtTileCacheLayerHeader)));

// One little-endian word of the file; on a little-endian machine that is a plain load.
std::uint64_t Word(const unsigned char* p) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // A copy rather than a cast, since p may sit at any alignment.
    std::memcpy(&word, p, sizeof word);
  } else {
    // The byte at offset b lands at bit 8 * b: 01 02 followed by six zeros gives 0x0201, or 513,
    // as the plain load does.
    for (std::size_t b = 0; b < 8; ++b) word |= static_cast<std::uint64_t>(p[b]) << (8 * b);
  }
  return word;
}

// FNV-1a taken eight bytes at a time (a file is read on every first launch), then the tail.
std::uint64_t Checksum(const unsigned char* p, std::size_t n) {
  // Twenty bytes take two rounds of eight and four single-byte rounds. The result differs from
  // byte-wise FNV-1a, so changing the step size would make existing files fail their checksum.
  std::uint64_t h = 14695981039346656037ull;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    h ^= Word(p + i);
    h *= 1099511628211ull;
  }
  for (; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Writes the low sizeof(T) bytes, lowest first, whatever the machine's byte order. A negative
// value is sign-extended before the shifts, so an int32 of -1 becomes four FF bytes, which Take
// turns back into -1.
template <typename T>
void Put(std::vector<unsigned char>& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i)
    out.push_back(static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

// A cursor over bytes it does not own. Each read passes through Need before at_ moves, so at_
// never exceeds the size and left() cannot wrap below zero. The `what` texts end up in the refusal
// message.
class Reader {
 public:
  explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  template <typename T>
  T Take(const char* what) {
    Need(sizeof(T), what);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
    at_ += sizeof(T);
    return static_cast<T>(v);
  }
  // Returns a view into the input rather than a copy, valid only as long as the caller's buffer.
  std::span<const unsigned char> Bytes(std::size_t n, const char* what) {
    Need(n, what);
    auto s = bytes_.subspan(at_, n);
    at_ += n;
    return s;
  }
  // A count of things that take at least `each` bytes apiece: more than what is left can
  // hold is damage, caught before anything is reserved for them.
  std::uint32_t Count(const char* what, std::size_t each) {
    const auto n = Take<std::uint32_t>(what);
    // Dividing keeps a huge count from overflowing a product: with 100 bytes left and 12 apiece, 8
    // passes and 9 is refused.
    if (n > left() / each)
      throw BakeFile::Refused(std::string("truncated (fewer bytes than its ") + what + " needs)");
    return n;
  }
  // A byte count, then that many bytes.
  std::vector<unsigned char> Block(const char* sizeWhat, const char* dataWhat) {
    // The size must be read in its own statement before the data, as both move the same cursor.
    // The result is a copy, so it outlives the input.
    const auto size = Take<std::uint32_t>(sizeWhat);
    const auto data = Bytes(size, dataWhat);
    return {data.begin(), data.end()};
  }
  std::size_t at() const { return at_; }
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  void Need(std::size_t n, const char* what) const {
    // Compared with what is left rather than as at_ + n, which could wrap for a large n.
    if (left() < n) throw BakeFile::Refused(std::string("truncated (ends inside the ") + what + ")");
  }
  std::span<const unsigned char> bytes_;
  std::size_t at_ = 0;
};

// Checks that a layer's header agrees with its framing and its length. The length test is exact: a
// 10 by 10 grid needs the header plus 300 bytes.
void CheckLayer(const NavWorld::BakedLayer& layer) {
  if (layer.bytes.size() < kLayerHeader) throw BakeFile::Refused("a layer is shorter than its header");
  dtTileCacheLayerHeader h{};
  std::memcpy(&h, layer.bytes.data(), sizeof h);
  if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION)
    throw BakeFile::Refused("a layer is not a tile cache layer of this version");
  // The header's second tile coordinate, ty, is the z of the world's ground plane.
  if (h.tx != layer.tx || h.ty != layer.tz)
    throw BakeFile::Refused("a layer's tile does not match its header");
  const std::size_t cells = static_cast<std::size_t>(h.width) * h.height;
  if (layer.bytes.size() != kLayerHeader + 3 * cells)
    throw BakeFile::Refused("a layer's size does not match its grid");
  // Bounds are inclusive cell indices, so a width of 10 allows maxx up to 9. A grid with no width
  // or height is refused here too, as no maximum is below zero.
  if (h.minx > h.maxx || h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height)
    throw BakeFile::Refused("a layer's bounds lie outside its grid");
}

// A mesh tile is checked as far as the mesh will trust it: its header, its size from its
// counts as the tile builder lays it out, and every index inside its range. Returns its header.
dtMeshHeader CheckTile(const std::vector<unsigned char>& bytes) {
  const std::size_t headerSize = static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader)));
  if (bytes.size() < headerSize) throw BakeFile::Refused("a mesh tile is shorter than its header");
  dtMeshHeader h{};
  std::memcpy(&h, bytes.data(), sizeof h);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
    throw BakeFile::Refused("a mesh tile is not a mesh tile of this version");
  // Negative counts must go before the casts to size_t below. One detail per polygon lets the loop
  // use a single index for both, and with no bounding-volume nodes or off-mesh links the detail
  // triangles are the last part of the tile.
  if (h.vertCount < 0 || h.polyCount < 0 || h.maxLinkCount < 0 || h.detailMeshCount != h.polyCount ||
      h.detailVertCount < 0 || h.detailTriCount < 0 || h.bvNodeCount != 0 || h.offMeshConCount != 0)
    throw BakeFile::Refused("a mesh tile's counts are not those of a baked tile");
  auto part = [](std::size_t n, std::size_t each) {
    // Each part is padded to a multiple of four, as the tile builder does.
    return static_cast<std::size_t>(dtAlign4(static_cast<int>(n * each)));
  };
  const std::size_t verts = static_cast<std::size_t>(h.vertCount),
                    polys = static_cast<std::size_t>(h.polyCount);
  // Where the polygons, their details and the detail triangles start, and where the tile ends.
  const std::size_t polysAt = headerSize + part(verts, 3 * sizeof(float));
  const std::size_t detailsAt =
      polysAt + part(polys, sizeof(dtPoly)) + part(static_cast<std::size_t>(h.maxLinkCount), sizeof(dtLink));
  const std::size_t trisAt = detailsAt + part(polys, sizeof(dtPolyDetail)) +
                             part(static_cast<std::size_t>(h.detailVertCount), 3 * sizeof(float));
  const std::size_t size = trisAt + part(static_cast<std::size_t>(h.detailTriCount), 4);
  // Once the size matches exactly, the polygon, detail and triangle arrays lie inside the buffer,
  // so the loops below need only check the indices stored in them.
  if (bytes.size() != size) throw BakeFile::Refused("a mesh tile's size does not match its counts");
  const unsigned char* at = bytes.data() + polysAt;
  const unsigned char* details = bytes.data() + detailsAt;
  const unsigned char* tris = bytes.data() + trisAt;
  for (std::size_t i = 0; i < polys; ++i) {
    dtPoly p{};
    std::memcpy(&p, at + i * sizeof(dtPoly), sizeof p);
    // The corner count is bounded before the loop uses it to index the fixed arrays verts and
    // neis.
    if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON || p.getType() != DT_POLYTYPE_GROUND)
      throw BakeFile::Refused("a mesh tile has a malformed polygon");
    for (int v = 0; v < p.vertCount; ++v) {
      if (p.verts[v] >= verts) throw BakeFile::Refused("a mesh tile's polygon names a missing corner");
      // Neighbours in the same tile are stored as index plus one, with 0 for none; a value with
      // DT_EXT_LINK set marks an edge on the tile border. Among 10 polygons, 10 names the last one
      // and 11 is refused.
      if (p.neis[v] != 0 && !(p.neis[v] & DT_EXT_LINK) && p.neis[v] > polys)
        throw BakeFile::Refused("a mesh tile's polygon names a missing neighbour");
    }
    dtPolyDetail d{};
    std::memcpy(&d, details + i * sizeof(dtPolyDetail), sizeof d);
    // Added as size_t, so a base near the top of its 32-bit range cannot wrap around and pass.
    if (static_cast<std::size_t>(d.vertBase) + d.vertCount > static_cast<std::size_t>(h.detailVertCount) ||
        static_cast<std::size_t>(d.triBase) + d.triCount > static_cast<std::size_t>(h.detailTriCount))
      throw BakeFile::Refused("a mesh tile's detail lies outside the tile");
    // Triangles are four bytes each, the first three being corners. An index counts the polygon's
    // own corners first, then its extra detail vertices: with 4 corners and 2 extras, 0 to 5 are
    // valid and 6 is refused.
    for (std::size_t t = d.triBase; t < static_cast<std::size_t>(d.triBase) + d.triCount; ++t)
      for (std::size_t c = 0; c < 3; ++c)
        if (tris[4 * t + c] >= p.vertCount + d.vertCount)
          throw BakeFile::Refused("a mesh tile's detail names a missing corner");
  }
  return h;
}

// A carved tile is a mesh tile like the others (or nothing, where no floor is left), for
// the place it names, cut by boxes that are numbers.
void CheckCarving(const TileCarver::Carving& c) {
  if (c.shapes.empty()) throw BakeFile::Refused("a carved tile names no box");
  for (const auto& shape : c.shapes)
    for (const float f : shape)
      if (!std::isfinite(f)) throw BakeFile::Refused("a carved tile's box is not a number");
  // No data is a valid result, a tile carved away entirely, so there is no header to compare.
  if (c.data.empty()) return;
  const dtMeshHeader h = CheckTile(c.data);
  if (h.x != c.tx || h.y != c.tz || h.layer != c.tlayer)
    throw BakeFile::Refused("a carved tile's place does not match its header");
}

}  // namespace

// With no layers, tiles or carvings this gives 40 bytes: 8 of magic, 4 of version, 8 of key, three
// counts of 4 and 8 of checksum.
std::vector<unsigned char> BakeFile::Encode() const {
  std::vector<unsigned char> out(kMagic.begin(), kMagic.end());
  Put<std::uint32_t>(out, kVersion);
  Put<std::uint64_t>(out, key);
  Put<std::uint32_t>(out, static_cast<std::uint32_t>(layers.size()));
  for (const NavWorld::BakedLayer& l : layers) {
    Put<std::int32_t>(out, l.tx);
    Put<std::int32_t>(out, l.tz);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(l.bytes.size()));
    out.insert(out.end(), l.bytes.begin(), l.bytes.end());
  }
  Put<std::uint32_t>(out, static_cast<std::uint32_t>(tiles.size()));
  for (const std::vector<unsigned char>& t : tiles) {
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(t.size()));
    out.insert(out.end(), t.begin(), t.end());
  }
  Put<std::uint32_t>(out, static_cast<std::uint32_t>(carved.size()));
  for (const TileCarver::Carving& c : carved) {
    Put<std::int32_t>(out, c.tx);
    Put<std::int32_t>(out, c.tz);
    Put<std::int32_t>(out, c.tlayer);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(c.shapes.size()));
    // Floats go out as their bit patterns, so they come back exactly.
    for (const auto& shape : c.shapes)
      for (const float f : shape) Put<std::uint32_t>(out, std::bit_cast<std::uint32_t>(f));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(c.data.size()));
    out.insert(out.end(), c.data.begin(), c.data.end());
  }
  // The checksum is computed before Put appends it, so it covers everything from the magic on but
  // not itself.
  Put<std::uint64_t>(out, Checksum(out.data(), out.size()));
  return out;
}

BakeFile BakeFile::Decode(std::span<const unsigned char> bytes) {
  Reader r(bytes);
  const auto magic = r.Bytes(kMagic.size(), "magic");
  if (!std::equal(magic.begin(), magic.end(), kMagic.begin())) throw Refused("not a baked navigation mesh");
  const auto version = r.Take<std::uint32_t>("version");
  // Tested before anything else is read, since the layout of the rest depends on it.
  if (version != kVersion)
    throw Refused("format version " + std::to_string(version) + ", this game reads " +
                  std::to_string(kVersion));
  BakeFile file;
  file.key = r.Take<std::uint64_t>("key");
  // Each layer takes at least its twelve bytes of framing.
  const auto count = r.Count("layer count", 12);
  file.layers.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    NavWorld::BakedLayer layer;
    layer.tx = r.Take<std::int32_t>("layer tile");
    layer.tz = r.Take<std::int32_t>("layer tile");
    layer.bytes = r.Block("layer size", "layer data");
    file.layers.push_back(std::move(layer));
  }
  // Each tile takes at least the four bytes of its own size.
  const auto tiles = r.Count("tile count", 4);
  file.tiles.reserve(tiles);
  for (std::uint32_t i = 0; i < tiles; ++i) file.tiles.push_back(r.Block("tile size", "tile data"));
  // Each carved tile takes at least its twenty bytes of framing.
  const auto carved = r.Count("carved tile count", 20);
  file.carved.reserve(carved);
  for (std::uint32_t i = 0; i < carved; ++i) {
    TileCarver::Carving c;
    c.tx = r.Take<std::int32_t>("carved tile");
    c.tz = r.Take<std::int32_t>("carved tile");
    c.tlayer = r.Take<std::int32_t>("carved tile");
    // A box is seven floats of four bytes, 28 in all.
    const auto shapes = r.Count("carved box count", 28);
    c.shapes.resize(shapes);
    for (auto& shape : c.shapes)
      for (float& f : shape) f = std::bit_cast<float>(r.Take<std::uint32_t>("carved box"));
    c.data = r.Block("carved tile size", "carved tile data");
    file.carved.push_back(std::move(c));
  }
  // Noted before the checksum is taken, so body is the length that Encode summed.
  const std::size_t body = r.at();
  const auto sum = r.Take<std::uint64_t>("checksum");
  if (r.left() != 0) throw Refused("bytes after the checksum");
  if (sum != Checksum(bytes.data(), body)) throw Refused("checksum mismatch (the file is damaged)");
  // Run after the checksum has matched, so accidental damage is reported as such rather than as an
  // odd layer or tile.
  for (const NavWorld::BakedLayer& l : file.layers) CheckLayer(l);
  for (const std::vector<unsigned char>& t : file.tiles) CheckTile(t);
  for (const TileCarver::Carving& c : file.carved) CheckCarving(c);
  return file;
}

BakeFile BakeFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Refused("cannot be opened");
  // In one read of the whole size rather than byte by byte: the shipped bake is a megabyte.
  std::vector<unsigned char> bytes;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // Catches a failed seek, or a tellg that returned -1, before the size is used. An empty file
  // gets past this and is refused by Decode at the magic.
  if (!in || size < 0) throw Refused("cannot be read");
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size) || in.bad()) throw Refused("cannot be read");
  return Decode(bytes);
}

void BakeFile::Write(const std::filesystem::path& file) const {
  // Encoded before the file is opened, so a failure while encoding leaves an existing file as it
  // was.
  const std::vector<unsigned char> bytes = Encode();
  // A bare file name has no parent, and there is then no directory to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below sees a failure there as well as one
  // from opening or writing.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine::nav
