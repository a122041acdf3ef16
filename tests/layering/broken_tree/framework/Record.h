/*
 * Role is only declared here, which suffices for pointers and references.
 */
#pragma once
class Role;
