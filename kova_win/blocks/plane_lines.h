#pragma once
// Plane helpers on straight lines given by two points, in section coordinates (Y upwards). A result of
// -1 reports degenerate input (points closer than 1e-10, or parallel lines); the out arguments are then
// left as they were.

namespace kova {

// The cross product of the vectors P1->P2 and P3->P4.
double CrossProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// The crossing point of the lines P1 P2 and P3 P4. Result: -1 parallel or degenerate; otherwise 1 when
// the point lies outside the first segment, plus 2 when it lies outside the second (0: on both, end
// points included). The point is written in every case but -1, so this also crosses infinite lines.
int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y);

// The point d beyond R on the ray from P through R (d < 0 stops short of R). Result 0, or -1.
int ExtendSegment(double px, double py, double rx, double ry, double d, double& x, double& y);

// The point at distance d from R, square to P->R and to its left (d < 0: to its right). Result 0, or -1.
int OffsetPerpendicular(double px, double py, double rx, double ry, double d, double& x, double& y);

}  // namespace kova
