#pragma once
// A small flow network with shortest augmenting paths (Edmonds–Karp). Node 0 is the source.

#include <cstddef>
#include <vector>

namespace morvik {

class Rng;

class FlowNetwork {
 public:
  struct Edge {
    int to = 0;
    int capacity = 0;  // residual
    int reverseIndex = 0;  // position of the paired edge in the list of `to`
  };

  explicit FlowNetwork(int nodes) : adjacency_(std::size_t(nodes)) {}

  // Adds the edge and its reverse edge of capacity 0; returns the edge's position in the list
  // of `from`.
  int addEdge(int from, int to, int capacity);
  // The total flow from node 0 to `sink`; the residual capacities stay in the network. With a
  // random source every path carries one unit and the edges are searched in random order, so
  // that among the maximum flows a varied one is found.
  int maxFlow(int sink, Rng* rng = nullptr);

  const std::vector<Edge>& edges(int node) const { return adjacency_[std::size_t(node)]; }
  // The flow on an edge made by addEdge: what its reverse edge has received.
  int flow(int node, int position) const;

 private:
  std::vector<std::vector<Edge>> adjacency_;
};

}  // namespace morvik
