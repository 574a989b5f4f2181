/*
 * Finds ways through an undirected graph of rooms and doors, by breadth-first search for the
 * shortest and by depth-first search with backtracking for the longest.
 */
#include "game/generators/buildings/room_graph.h"

#include "util/lists.h"

namespace tarnwick {

void RoomGraph::link(Node a, Node b) {
  neighbors_.at(a).push_back(b);
  neighbors_.at(b).push_back(a);
}

std::vector<int> RoomGraph::distances_from(Node start) const {
  std::vector<int> distances(neighbors_.size(), unreachable);
  distances.at(start) = 0;
  std::vector<Node> reached{start};
  // `reached` is both the record of visited nodes and the queue. It grows while the loop runs, so
  // it is walked by index: push_back may invalidate iterators.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const Node node = reached[next];
    for (const Node neighbor : neighbors_[node]) {
      if (distances[neighbor] != unreachable) continue;
      distances[neighbor] = distances[node] + 1;
      reached.push_back(neighbor);
    }
  }
  return distances;
}

RoomGraph::Path RoomGraph::shortest_path(Node start, Node goal) const {
  const std::vector<int> to_goal = distances_from(goal);
  if (to_goal.at(start) == unreachable) return {};
  Path path{start};
  while (path.back() != goal) {
    const Node here = path.back();
    // A nearer neighbour always exists, since the search from the goal reached `here` through one.
    path.push_back(*first(neighbors_[here], [&](Node neighbor) { return to_goal[neighbor] < to_goal[here]; }));
  }
  return path;
}

RoomGraph::Path RoomGraph::find_long_path(Node start, Node goal, int max_depth) const {
  Path walked{start};
  Path best;
  dfs_long_path(walked, goal, max_depth, best);
  return best;
}

void RoomGraph::dfs_long_path(Path& walked, Node goal, int links_left, Path& best) const {
  // The goal is tested before the limit, so a way that uses the last link still counts. Of equally
  // long ways the first found stays.
  if (walked.back() == goal) {
    if (walked.size() > best.size()) best = walked;
    return;
  }
  if (links_left == 0) return;
  for (const Node neighbor : neighbors(walked.back())) {
    if (has_item(walked, neighbor)) continue;
    walked.push_back(neighbor);
    dfs_long_path(walked, goal, links_left - 1, best);
    walked.pop_back();
  }
}

}  // namespace tarnwick
