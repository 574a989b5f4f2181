#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace tarnwick {

/// The rooms and doors of a building as numbered nodes. Every link goes both ways and is one step.
class RoomGraph {
 public:
  using Node = std::size_t;
  /// Both ends included; empty for no way.
  using Path = std::vector<Node>;

  static constexpr int unreachable = std::numeric_limits<int>::max();

  explicit RoomGraph(std::size_t nodes) : neighbors_(nodes) {}

  void link(Node a, Node b);
  const std::vector<Node>& neighbors(Node node) const { return neighbors_.at(node); }

  /// By node.
  std::vector<int> distances_from(Node start) const;
  Path shortest_path(Node start, Node goal) const;
  /// The longest way of at most `max_depth` links that meets no node twice. It tries them all.
  Path find_long_path(Node start, Node goal, int max_depth) const;

 private:
  void dfs_long_path(Path& walked, Node goal, int links_left, Path& best) const;

  std::vector<std::vector<Node>> neighbors_;
};

}  // namespace tarnwick
