/*
 * Computes a maximum flow on residual capacities kept in adjacency lists. Edges are added in
 * pairs, maxFlow searches breadth-first from node 0 and pushes flow along one shortest path at a
 * time, and flow reads the result from the reverse edges. So addEdge comes first, then maxFlow,
 * then flow with the position that addEdge returned.
 */
#include "flow_network.h"

#include "rng.h"

#include <algorithm>
#include <numeric>

namespace morvik {

int FlowNetwork::addEdge(int from, int to, int capacity) {
  auto& out = adjacency_[size_t(from)];
  auto& in = adjacency_[size_t(to)];
  // Most nodes have a handful of edges: one allocation each instead of three.
  if (out.capacity() == 0) out.reserve(4);
  if (in.capacity() == 0) in.reserve(4);
  // Each edge stores its partner's position: in.size() is read before the second push, out.size()
  // - 1 after the first.
  out.push_back({to, capacity, int(in.size())});
  in.push_back({from, 0, int(out.size()) - 1});
  return int(out.size()) - 1;
}

int FlowNetwork::flow(int node, int position) const {
  const Edge& edge = adjacency_[size_t(node)][size_t(position)];
  return adjacency_[size_t(edge.to)][size_t(edge.reverseIndex)].capacity;
}

int FlowNetwork::maxFlow(int sink, Rng* rng) {
  constexpr int kUnbounded = 1 << 30;
  const size_t nodes = adjacency_.size();
  size_t widest = 0;
  for (const auto& edges : adjacency_) widest = std::max(widest, edges.size());
  // A search enters each node once, so the queue needs no growing.
  std::vector<int> parent(nodes);
  std::vector<int> parentEdge(nodes);
  std::vector<int> queue(nodes);
  std::vector<int> order;
  order.reserve(widest);
  int total = 0;
  for (;;) {
    std::fill(parent.begin(), parent.end(), -1);
    queue[0] = 0;
    size_t queued = 1;
    for (size_t head = 0; head < queued && parent[size_t(sink)] < 0; ++head) {
      const int u = queue[head];
      const Edge* const edges = adjacency_[size_t(u)].data();
      const size_t degree = adjacency_[size_t(u)].size();
      order.resize(degree);
      std::iota(order.begin(), order.end(), 0);
      if (rng) shuffle(order, *rng);
      for (size_t i = 0; i < degree; ++i) {
        const int k = order[i];
        const Edge& edge = edges[k];
        // A node with a parent is already visited. Node 0 keeps -1, so it needs its own test, or a
        // cycle could enter the path.
        if (parent[size_t(edge.to)] >= 0 || edge.capacity <= 0 || edge.to == 0) continue;
        parent[size_t(edge.to)] = u;
        parentEdge[size_t(edge.to)] = k;
        queue[queued++] = edge.to;
      }
    }
    // No path with spare capacity is left, so the flow is maximal; a second call returns only what
    // it adds.
    if (parent[size_t(sink)] < 0) return total;

    int bottleneck = rng ? 1 : kUnbounded;
    for (int v = sink; v != 0; v = parent[size_t(v)])
      bottleneck = std::min(bottleneck, adjacency_[size_t(parent[size_t(v)])][size_t(parentEdge[size_t(v)])].capacity);
    for (int v = sink; v != 0; v = parent[size_t(v)]) {
      Edge& edge = adjacency_[size_t(parent[size_t(v)])][size_t(parentEdge[size_t(v)])];
      edge.capacity -= bottleneck;
      // What the reverse edge gains, a later path can take back.
      adjacency_[size_t(v)][size_t(edge.reverseIndex)].capacity += bottleneck;
    }
    total += bottleneck;
  }
}

}  // namespace morvik
